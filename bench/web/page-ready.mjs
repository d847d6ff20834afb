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

// Milliseconds from the navigation to the grid "Result" in the tree.
async function ready(path) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, serviceWorkers: "block" });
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

try {
  // One of each first, unmeasured: the browser's own start-up.
  await ready("/");
  await ready("/bare.html");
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
  console.log(`transfer size with gzip -9: ${kb(compressed)} KB (wasm ${kb(kinds.wasm ?? 0)} KB, JavaScript ${kb(kinds.js ?? 0)} KB, the rest ${kb(kinds.other ?? 0)} KB); unpacked ${kb(raw)} KB`);
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
