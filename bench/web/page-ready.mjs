// The page's figures, measured against their floors:
//
//   node page-ready.mjs SITE [REPETITIONS]
//
// Page ready: from the navigation to the result grid "Result" in the
// accessibility tree, the page served from 127.0.0.1 into a browser with
// an empty profile and cache, against a bare page that loads the same
// WebAssembly file through the same glue and shows one empty grid of that
// name (bare.html). Program and floor are loaded in turns, so that a shared
// machine's drifting speed hits both alike; the medians of each and of
// their ratios are printed. Both are watched the same way: the
// accessibility tree is asked every 5 ms.
//
// Page ready with remembered work: the page with both matrices at 9 x 9,
// every cell written, kept in the browser's local storage from the visit
// before (the page itself opened a file of that work and kept it), against
// the page with nothing kept, in turns; both until the grid "Result" is in
// the accessibility tree. The page shows its window only once the kept
// work is in place, and before timing the work is checked to come back.
//
// Transfer size: every file of the site compressed with gzip (level 9), as
// a server that compresses sends them, added up.

import { copyFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { gzipSync } from "node:zlib";
import { serve } from "../../web/tools/serve.mjs";
import { launchChromium } from "./chromium.mjs";

const [site, repetitionsText = "20"] = process.argv.slice(2);
if (!site) {
  console.error("usage: node page-ready.mjs SITE [REPETITIONS]");
  process.exit(2);
}
const repetitions = Number(repetitionsText);
const here = new URL(".", import.meta.url).pathname;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// --- transfer size ----------------------------------------------------------
function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
let raw = 0;
let compressed = 0;
const kinds = {};
for (const file of files(site)) {
  const bytes = readFileSync(file);
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  compressed += gz;
  const kind = file.endsWith(".wasm") ? "wasm" : file.endsWith(".js") ? "js" : "other";
  kinds[kind] = (kinds[kind] ?? 0) + gz;
}
const kb = (bytes) => (bytes / 1024).toFixed(1);

// --- page ready ---------------------------------------------------------------
const work = mkdtempSync(join(tmpdir(), "brevanta-bench-"));
cpSync(site, work, { recursive: true });
for (const file of ["bare.html", "bare.js"]) copyFileSync(join(here, file), join(work, file));
const server = await serve(work, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium();

// Milliseconds from the navigation to the grid "Result" in the tree, in a
// new context with `storage` in its local storage.
async function ready(path, storage = []) {
  const context = await browser.newContext({
    viewport: { width: 800, height: 600 },
    serviceWorkers: "block",
    storageState: { cookies: [], origins: storage.length ? [{ origin, localStorage: storage }] : [] },
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Accessibility.enable");
  await page.goto("about:blank");
  const start = performance.now();
  await cdp.send("Page.navigate", { url: origin + path });
  for (;;) {
    // The document of the moment: the new one replaces the old as it loads.
    try {
      const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
      const { nodes } = await cdp.send("Accessibility.queryAXTree", {
        backendNodeId: root.backendNodeId,
        accessibleName: "Result",
        role: "grid",
      });
      if (nodes.length > 0) break;
    } catch {
      // Asked while the document was being replaced: ask again.
    }
    if (performance.now() - start > 30000) throw new Error(`${path}: no grid "Result" within 30 s`);
    await new Promise((done) => setTimeout(done, 5));
  }
  const elapsed = performance.now() - start;
  await context.close();
  return elapsed;
}

// Both matrices at 9 x 9, each cell its own number: matrix 1 holds 1 to 81,
// matrix 2 -1 to -81, row by row.
function nineByNine() {
  const cells = (sign) =>
    Array.from({ length: 9 }, (_, r) => `      [${Array.from({ length: 9 }, (_, c) => sign * (r * 9 + c + 1)).join(", ")}]`);
  const matrix = (sign) => `{\n    "rows": 9,\n    "columns": 9,\n    "cells": [\n${cells(sign).join(",\n")}\n    ]\n  }`;
  return `{\n  "version": 1,\n  "matrix1": ${matrix(1)},\n  "matrix2": ${matrix(-1)}\n}\n`;
}

// The work the page keeps after it opened the 9 x 9 file, checked to come
// back whole at the next visit before anything is timed.
async function keptNineByNine() {
  const context = await browser.newContext({ serviceWorkers: "block" });
  try {
    const page = await context.newPage();
    page.on("filechooser", () => {});
    await page.goto(origin + "/");
    await page.waitForSelector("html[data-ready]");
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.keyboard.press("Control+o")]);
    await chooser.setFiles({ name: "nine.brevanta", mimeType: "text/plain", buffer: Buffer.from(nineByNine()) });
    await page.waitForFunction(() => localStorage.getItem("brevanta.work")?.includes("-81"));
    const kept = [{ name: "brevanta.work", value: await page.evaluate(() => localStorage.getItem("brevanta.work")) }];
    const again = await context.newPage();
    await again.goto(origin + "/");
    await again.waitForSelector("html[data-ready]");
    const shown = await again.evaluate(() =>
      ["m1", "m2"].map((id) => [...document.querySelectorAll(`#${id} [role=gridcell]`)].map((cell) => cell.ariaLabel ?? cell.querySelector("input")?.value)),
    );
    const wanted = [1, -1].map((sign) => Array.from({ length: 81 }, (_, i) => String(sign * (i + 1))));
    const came = shown.map((cells) => cells.map((name) => name.split(",")[0]));
    if (JSON.stringify(came) !== JSON.stringify(wanted) || (await again.$("dialog[open]")))
      throw new Error(`the kept 9 x 9 work did not come back whole: ${JSON.stringify(came)}`);
    return kept;
  } finally {
    await context.close();
  }
}

try {
  const kept = await keptNineByNine();
  // One of each first, unmeasured: the browser's own start-up.
  await ready("/");
  await ready("/bare.html");
  await ready("/", kept);
  const program = [];
  const floor = [];
  const ratios = [];
  for (let i = 0; i < repetitions; ++i) {
    const p = await ready("/");
    const f = await ready("/bare.html");
    program.push(p);
    floor.push(f);
    ratios.push(p / f);
  }
  console.log(`page ready (navigation to the grid "Result" in the accessibility tree), medians of ${repetitions}:`);
  console.log(`  program ${median(program).toFixed(1)} ms | floor ${median(floor).toFixed(1)} ms | ratio ${median(ratios).toFixed(2)}`);

  const remembered = [];
  const none = [];
  const keptRatios = [];
  for (let i = 0; i < repetitions; ++i) {
    const r = await ready("/", kept);
    const n = await ready("/");
    remembered.push(r);
    none.push(n);
    keptRatios.push(r / n);
  }
  console.log(`page ready with remembered 9 x 9 work against none (to the grid "Result"), medians of ${repetitions}:`);
  console.log(`  remembered ${median(remembered).toFixed(1)} ms | none ${median(none).toFixed(1)} ms | ratio ${median(keptRatios).toFixed(2)}`);
  console.log(`transfer size with gzip -9: ${kb(compressed)} KB (wasm ${kb(kinds.wasm ?? 0)} KB, JavaScript ${kb(kinds.js ?? 0)} KB, the rest ${kb(kinds.other ?? 0)} KB); unpacked ${kb(raw)} KB`);
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
