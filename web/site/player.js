// Playback of a run's frames: play and pause, a speed from one step a second to many steps per
// frame the browser draws (the picture is drawn once per display frame, with the latest step), and
// the step rate each value of the speed control stands for.

const MAX_VALUE = 100;

// Steps a second for a value of the speed control (0 to 100): 1 at 0, 10 at 25, 100 at 50 and so
// on up to 10,000 at 100, where many steps pass between two drawings.
function rate(value) {
  return Math.round(Math.pow(10, (Number(value) / MAX_VALUE) * 4));
}

function rateLabel(value) {
  const r = rate(value);
  return r === 1 ? "1 step/s" : r.toLocaleString("en") + " steps/s";
}

// options: count() frames, current() frame, show(i), speed() control value, changed(playing).
function Player(options) {
  this.options = options;
  this.playing = false;
  this.request = 0;
  this.owed = 0;
  this.then = 0;
}

Player.prototype.play = function() {
  const o = this.options;
  if (this.playing || o.count() === 0) return;
  if (o.current() >= o.count() - 1) o.show(0);
  this.playing = true;
  this.owed = 0;
  this.then = performance.now();
  this.request = requestAnimationFrame((t) => this.tick(t));
  o.changed(true);
};

Player.prototype.pause = function() {
  if (!this.playing) return;
  this.playing = false;
  cancelAnimationFrame(this.request);
  this.options.changed(false);
};

Player.prototype.toggle = function() {
  if (this.playing)
    this.pause();
  else
    this.play();
};

// One display frame: the steps owed since the last one, drawn as one.
Player.prototype.tick = function(now) {
  if (!this.playing) return;
  const o = this.options;
  this.owed += (Math.max(0, now - this.then) / 1000) * rate(o.speed());
  this.then = now;
  const steps = Math.floor(this.owed);
  if (steps >= 1) {
    this.owed -= steps;
    const target = Math.min(o.count() - 1, o.current() + steps);
    o.show(target);
    if (target >= o.count() - 1) {
      this.pause();
      return;
    }
  }
  this.request = requestAnimationFrame((t) => this.tick(t));
};

const Playback = {
  Player: Player,
  rate: rate,
  rateLabel: rateLabel,
  MAX_VALUE: MAX_VALUE
};
export default Playback;
