// A run in the page's address, so that a copied link opens the same run at the same step: the
// program, its input files, typed answers, arguments, seed and step, as JSON in base64url after
// "#run=". What arrives in a link is only ever data: every field is checked for its type, and the
// page puts the texts into form fields and text nodes.
(function(root) {
"use strict";

const MAX_LINK = 64 * 1024;  // characters of the address's fragment kept at most

function toBase64Url(bytes) {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000)
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text))
    throw new Error("it holds characters a link of this page never has");
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The fragment ("#run=...") for a run: {program, files: [{path, text}], stdin, args, seed, step}.
function encode(run) {
  const json = JSON.stringify({
    p: run.program,
    f: run.files.map((f) => [f.path, f.text]),
    i: run.stdin,
    a: run.args,
    s: run.seed,
    t: run.step
  });
  return "#run=" + toBase64Url(new TextEncoder().encode(json));
}

// The run a fragment holds: {run} or {error} (a plain sentence), or null when it holds none.
function decode(hash) {
  hash = String(hash || "");
  if (!hash.startsWith("#run=")) return null;
  if (hash.length > MAX_LINK)
    return {error: "the link is too long (" + hash.length + " characters)"};
  let value;
  try {
    const bytes = fromBase64Url(hash.slice(5));
    value = JSON.parse(new TextDecoder("utf-8", {fatal: true}).decode(bytes));
  } catch (e) {
    return {error: "the link is damaged: " + (e.message || "it cannot be read")};
  }
  const isText = (x) => typeof x === "string";
  const problems = [];
  if (!value || typeof value !== "object" || Array.isArray(value))
    return {error: "the link holds no run"};
  if (!isText(value.p)) problems.push("no program");
  if (!Array.isArray(value.f) ||
      !value.f.every((f) => Array.isArray(f) && f.length === 2 && isText(f[0]) && isText(f[1])))
    problems.push("no list of files");
  if (!isText(value.i)) problems.push("no typed answers");
  if (!Array.isArray(value.a) || !value.a.every(isText)) problems.push("no arguments");
  if (!isText(value.s)) problems.push("no seed");
  if (!Number.isInteger(value.t) || value.t < 0) problems.push("no step");
  if (problems.length) return {error: "the link is damaged: " + problems.join(", ")};
  return {
    run: {
      program: value.p,
      files: value.f.map((f) => ({path: f[0], text: f[1]})),
      stdin: value.i,
      args: value.a,
      seed: value.s,
      step: value.t
    }
  };
}

// The fragment ("#explore=...") for an Explore session: {program, script, step}.
function encodeExplore(session) {
  const json = JSON.stringify({p: session.program, s: session.script, t: session.step});
  return "#explore=" + toBase64Url(new TextEncoder().encode(json));
}

// The session a fragment holds: {session} or {error}, or null when it holds none.
function decodeExplore(hash) {
  hash = String(hash || "");
  if (!hash.startsWith("#explore=")) return null;
  if (hash.length > MAX_LINK)
    return {error: "the link is too long (" + hash.length + " characters)"};
  let value;
  try {
    const bytes = fromBase64Url(hash.slice(9));
    value = JSON.parse(new TextDecoder("utf-8", {fatal: true}).decode(bytes));
  } catch (e) {
    return {error: "the link is damaged: " + (e.message || "it cannot be read")};
  }
  if (!value || typeof value !== "object" || Array.isArray(value))
    return {error: "the link holds no session"};
  const problems = [];
  if (typeof value.p !== "string") problems.push("no program");
  if (typeof value.s !== "string") problems.push("no script");
  if (!Number.isInteger(value.t) || value.t < 0) problems.push("no step");
  if (problems.length) return {error: "the link is damaged: " + problems.join(", ")};
  return {session: {program: value.p, script: value.s, step: value.t}};
}

const Share = {
  encode: encode,
  decode: decode,
  encodeExplore: encodeExplore,
  decodeExplore: decodeExplore,
  MAX_LINK: MAX_LINK
};
if (typeof module !== "undefined")
  module.exports = Share;
else
  root.Share = Share;
})(this);
