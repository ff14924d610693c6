// What the beds share to mark where two models of one structure differ (each bed's
// replay.differing, for setting two runs side by side): the elements of two lists compared place
// by place, as the C++ reported them, and the first that differs in words.

// The places of mine whose element differs from theirs at the same place (or that theirs lacks),
// and the first place where the two differ (a place only theirs has included), in words:
// "WHERE holds THIS, the other run's THAT". Null when the lists are the same.
function compare(mine, theirs, same, show, where) {
  const marked = [];
  let first = "";
  for (let i = 0; i < Math.max(mine.length, theirs.length); i++) {
    const a = i < mine.length ? mine[i] : undefined;
    const b = i < theirs.length ? theirs[i] : undefined;
    if (a !== undefined && b !== undefined && same(a, b)) continue;
    if (!first) {
      first = where(i) + " holds " + (a === undefined ? "nothing" : show(a)) +
          ", the other run's " + (b === undefined ? "nothing" : show(b));
    }
    if (a !== undefined) marked.push(i);
  }
  return first ? {marked: marked, first: first} : null;
}

// A count of things in words: "1 bin differs", "3 bins differ".
function differ(count, one, many) {
  return count + " " + (count === 1 ? one + " differs" : many + " differ");
}

const Differing = {
  compare: compare,
  differ: differ
};
export default Differing;
