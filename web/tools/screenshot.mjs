// Takes a picture of the page as headless Chromium shows it:
//
//   node screenshot.mjs SITE OUTPUT.png [--dark] [--zoom=N] [--lang=CODE]
//
// The site is served on this machine for the picture and the server ends
// with it. The picture is the main window's area, once the page is ready.

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "../node_modules/playwright-core/index.mjs";
import { serve } from "./serve.mjs";

const [siteDir, output, ...options] = process.argv.slice(2);
if (!siteDir || !output) {
  console.error("usage: node screenshot.mjs SITE OUTPUT.png [--dark] [--zoom=N] [--lang=CODE]");
  process.exit(2);
}
const option = (name) => options.find((o) => o.startsWith(`--${name}`))?.split("=")[1];
const zoom = Number(option("zoom") ?? 1);

const server = await serve(siteDir, 0);
const profile = mkdtempSync(join(tmpdir(), "brevanta-chromium-"));
let context;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BREVANTA_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage"],
    viewport: { width: Math.ceil(700 * zoom), height: Math.ceil(480 * zoom) },
    deviceScaleFactor: zoom,
    colorScheme: options.includes("--dark") ? "dark" : "light",
  });
  const page = context.pages()[0] ?? (await context.newPage());
  const lang = option("lang");
  await page.goto(`http://127.0.0.1:${server.address().port}/${lang ? `?lang=${lang}` : ""}`);
  await page.waitForSelector("html[data-ready]", { timeout: 30000 });
  await page.locator("#Form1").screenshot({ path: output });
  console.log(`Screenshot of the page: ${output}`);
} finally {
  await context?.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
