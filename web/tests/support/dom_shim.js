// The few parts of the document the page's views use, for running them under node: elements with
// attributes, children (each knowing its parent), text, dataset, and querySelectorAll for
// "tag.class" and "[attribute]".

class Node {
  remove() {
    if (!this.parentNode) return;
    const siblings = this.parentNode.childNodes;
    siblings.splice(siblings.indexOf(this), 1);
    this.parentNode = null;
  }
}

class TextNode extends Node {
  constructor(text) {
    super();
    this.nodeType = 3;
    this.parentNode = null;
    this.textContent = text;
  }
}

class Element extends Node {
  constructor(tagName) {
    super();
    this.nodeType = 1;
    this.parentNode = null;
    this.tagName = tagName;
    this.attributes = new Map();
    this.childNodes = [];
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  appendChild(child) {
    if (child.parentNode) child.remove();
    child.parentNode = this;
    this.childNodes.push(child);
    return child;
  }
  insertBefore(child, next) {
    if (!next) return this.appendChild(child);
    if (child.parentNode) child.remove();
    child.parentNode = this;
    this.childNodes.splice(this.childNodes.indexOf(next), 0, child);
    return child;
  }
  get nextSibling() {
    if (!this.parentNode) return null;
    const siblings = this.parentNode.childNodes;
    return siblings[siblings.indexOf(this) + 1] || null;
  }
  append(...children) {
    for (const child of children)
      this.appendChild(typeof child === "string" ? new TextNode(child) : child);
  }
  get textContent() {
    return this.childNodes.map((c) => c.textContent).join("");
  }
  set textContent(text) {
    for (const child of this.childNodes) child.parentNode = null;
    this.childNodes = [];
    this.appendChild(new TextNode(text));
  }
  get dataset() {
    const out = {};
    for (const [name, value] of this.attributes) {
      if (name.startsWith("data-"))
        out[name.slice(5).replace(/-([a-z])/g, (m, c) => c.toUpperCase())] = value;
    }
    return out;
  }
  matches(selector) {
    const attribute = /^\[([\w-]+)\]$/.exec(selector);
    if (attribute) return this.attributes.has(attribute[1]);
    const [tag, cls] = selector.split(".");
    return (tag === "" || this.tagName === tag) &&
        (!cls || (this.getAttribute("class") || "").split(" ").includes(cls));
  }
  querySelectorAll(selector) {
    const found = [];
    const walk = (node) => {
      for (const child of node.childNodes) {
        if (child.nodeType !== 1) continue;
        if (child.matches(selector)) found.push(child);
        walk(child);
      }
    };
    walk(this);
    return found;
  }
}

const document = {
  createElementNS: (ns, name) => new Element(name),
  createElement: (name) => new Element(name),
  createTextNode: (text) => new TextNode(text),
};

export {document, Element};
