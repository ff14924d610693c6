// The page's modules under node, with the document shim for the views.
import path from "node:path";

import {document} from "./dom_shim.js";

globalThis.document = document;

const {default: Svg} = await import("../../site/svg.js");
const {default: Layout} = await import("../../site/layout.js");
const {default: Trace} = await import("../../site/trace.js");
const {default: Source} = await import("../../site/source.js");
const {default: Frames} = await import("../../site/frames.js");
const {default: Trees} = await import("../../site/beds/trees.js");
const {default: Beds} = await import("../../site/beds.js");
const root = path.join(import.meta.dirname, "..", "..", "..");

export {Svg, Layout, Trace, Source, Frames, Trees, Beds, root};
