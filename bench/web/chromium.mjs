// Debian's Chromium, headless, as the page's benchmarks start it: the
// flags keep it from reaching for the network on its own.

import { chromium } from "../../web/node_modules/playwright-core/index.mjs";

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.BREVANTA_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage"],
  });
}
