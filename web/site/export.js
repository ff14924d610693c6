// The picture shown, saved as an SVG or PNG file.

import {$} from "./dom.js";
import {state} from "./page_state.js";

function saveBlob(blob, fileName) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// The picture shown, as an SVG file's text (the window now on screen, at its drawing size).
export function pictureSvg() {
  const svg = $("picture").querySelector("svg");
  if (!svg) return "";
  const copy = svg.cloneNode(true);
  const box = svg.viewBox.baseVal;
  copy.setAttribute("width", Math.round(box.width));
  copy.setAttribute("height", Math.round(box.height));
  return new XMLSerializer().serializeToString(copy);
}

// The picture shown, as a PNG (twice its drawing size, on white).
export async function picturePng() {
  const text = pictureSvg();
  if (!text) return null;
  const url = URL.createObjectURL(new Blob([text], {type: "image/svg+xml"}));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const scale = Math.min(2, 8192 / Math.max(image.width, image.height));
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.round(image.width * scale));
    canvas.height = Math.max(1, Math.round(image.height * scale));
    const context = canvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
  } finally {
    URL.revokeObjectURL(url);
  }
}

function pictureName(extension) {
  return $("program").value + "-step-" + (state.frame + 1) + "." + extension;
}

export function initExport() {
  $("save-svg").onclick = () => {
    const text = pictureSvg();
    if (text) saveBlob(new Blob([text], {type: "image/svg+xml"}), pictureName("svg"));
  };
  $("save-png").onclick = async () => {
    const png = await picturePng();
    if (png) saveBlob(png, pictureName("png"));
  };
}
