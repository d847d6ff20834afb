// The worksheet laid out for print in the page:
//
//   node worksheet-print.mjs SITE [REPETITIONS]
//
// The largest sheet there is, 40 tasks of mixed sizes with entries from -99
// to 99 and its answer key (code 672RAUP968: the sheet of the desktop's
// worksheet PDF figure, scripts/bench's "worksheet PDF"), opened in the
// page's worksheet dialog and printed on A4 by Chromium as the page prints
// it, through the DevTools protocol's Page.printToPDF: from the request to
// the PDF's bytes (real time). Inside that, the page's own share: the
// printed sheet made by the core and set out in the document (the
// performance measure "brevanta-sheet-print", taken each time the browser
// is about to print). One print first, unmeasured, for the fonts.

import { serve } from "../../web/tools/serve.mjs";
import { launchChromium } from "./chromium.mjs";

const [site, repetitionsText = "20"] = process.argv.slice(2);
if (!site) {
  console.error("usage: node worksheet-print.mjs SITE [REPETITIONS]");
  process.exit(2);
}
const repetitions = Number(repetitionsText);
const kSheet = "672RAUP968";
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const server = await serve(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium();

try {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
  await page.click("#menuButton");
  await page.click("#menu-worksheet");
  await page.fill("#sheetCodeEntry", kSheet);
  await page.press("#sheetCodeEntry", "Enter");
  const code = await page.locator("#sheetCode").textContent();
  if (!code.endsWith(kSheet)) throw new Error(`the dialog shows ${code}, not the sheet ${kSheet}`);
  const cdp = await context.newCDPSession(page);
  const print = async () => {
    const start = performance.now();
    const { data } = await cdp.send("Page.printToPDF", { paperWidth: 8.27, paperHeight: 11.69, preferCSSPageSize: true });
    const elapsed = performance.now() - start;
    const pdf = Buffer.from(data, "base64").toString("latin1");
    const pages = pdf.match(/\/Type\s*\/Page\b(?!s)/g)?.length ?? 0;
    const share = await page.evaluate(() => {
      const entries = performance.getEntriesByName("brevanta-sheet-print", "measure");
      performance.clearMeasures("brevanta-sheet-print");
      return entries.at(-1)?.duration ?? NaN;
    });
    return { elapsed, share, pages, bytes: data.length * 0.75 };
  };
  const first = await print();
  if (first.pages < 2 || !Number.isFinite(first.share)) throw new Error(`the sheet printed on ${first.pages} pages, share ${first.share}`);
  const totals = [];
  const shares = [];
  for (let i = 0; i < repetitions; ++i) {
    const { elapsed, share } = await print();
    totals.push(elapsed);
    shares.push(share);
  }
  console.log(`worksheet laid out for print in the page (${kSheet}: 40 mixed tasks and key, A4, ${first.pages} pages, ~${(first.bytes / 1024).toFixed(0)} KB), medians of ${repetitions}:`);
  console.log(`  printed to PDF by Chromium ${median(totals).toFixed(1)} ms (real) | of it the page's own share, the sheet set out in the document ${median(shares).toFixed(1)} ms`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
