// Which of the desktop's shortcuts a page gets in Chromium, with real key
// presses from the X server (xdotool), as a person's keyboard sends them:
// keys the browser keeps for itself never reach a page, and the driver's own
// key events, which the other tests use, go straight to the page and cannot
// tell. Chromium runs with a window on the virtual display this test is
// started on (scripts/lib/on-virtual-display.sh), once as a browser tab and
// once as a window of its own, as an installed app. The menu's list of the
// browser's keys (reservedByBrowser) must be what the browser really keeps;
// then the menu's own keys do their work from the real keyboard.

import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { chromium } from "../../web/node_modules/playwright-core/index.mjs";
import { serve } from "../../web/tools/serve.mjs";
import { chromiumFlags, site } from "./harness.mjs";

const browserPath = process.env.BREVANTA_CHROMIUM ?? "/usr/bin/chromium";

// The desktop's keys of the main window, as xdotool and as the menu write them.
const desktopKeys = [
  ["ctrl+shift+c", "Control+Shift+C"],
  ["ctrl+shift+v", "Control+Shift+V"],
  ["ctrl+z", "Control+Z"],
  ["ctrl+shift+z", "Control+Shift+Z"],
  ["ctrl+y", "Control+Y"],
  ["ctrl+o", "Control+O"],
  ["ctrl+s", "Control+S"],
  ["ctrl+shift+s", "Control+Shift+S"],
  ["ctrl+p", "Control+P"],
  ["ctrl+shift+e", "Control+Shift+E"],
  ["ctrl+shift+m", "Control+Shift+M"],
  ["ctrl+t", "Control+T"],
  ["ctrl+n", "Control+N"],
  ["shift+F10", "Shift+F10"],
  ["Menu", "ContextMenu"],
];

const xdotool = (...args) => execFileSync("xdotool", args, { encoding: "utf8", timeout: 20000 }).trim();

// Chromium with a window, driven over the DevTools protocol on a port of
// its own choosing; in a tab, or as an app window (--app).
async function withChromium(asApp, body) {
  const server = await serve(site, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), "brevanta-chromium-"));
  const address = `${origin}/`;
  const browserProcess = spawn(
    browserPath,
    [
      ...chromiumFlags,
      "--no-default-browser-check",
      `--user-data-dir=${profile}`,
      "--remote-debugging-port=0",
      "--window-position=0,0",
      "--window-size=800,600",
      asApp ? `--app=${address}` : address,
    ],
    { stdio: "ignore" },
  );
  let browser;
  try {
    const port = await portOf(profile, browserProcess);
    browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
    const context = browser.contexts()[0];
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
    const page = await until(() => context.pages().find((p) => p.url().startsWith(origin)), "the page");
    await page.waitForFunction(() => document.documentElement.dataset["ready"] === "true");
    const windowId = (await until(() => xdotoolSearch("^Brevanta by Tolvey"), "the window"))[0];
    await body({ context, page, windowId });
  } finally {
    await browser?.close().catch(() => {});
    browserProcess.kill();
    await new Promise((done) => (browserProcess.exitCode !== null ? done() : browserProcess.once("exit", done)));
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    rmSync(profile, { recursive: true, force: true });
  }
}

function xdotoolSearch(name) {
  try {
    return xdotool("search", "--onlyvisible", "--name", name).split("\n").filter(Boolean);
  } catch {
    return null; // none yet
  }
}

async function until(find, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = find();
    if (found && (!Array.isArray(found) || found.length > 0)) return found;
    if (Date.now() > end) throw new Error(`${what} did not come within ${timeout} ms`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// The port Chromium chose, from the file it writes into its profile.
async function portOf(profile, browserProcess) {
  return until(() => {
    if (browserProcess.exitCode !== null) throw new Error(`Chromium ended with ${browserProcess.exitCode}`);
    try {
      return readFileSync(join(profile, "DevToolsActivePort"), "utf8").split("\n")[0];
    } catch {
      return null;
    }
  }, "Chromium's DevTools port");
}

// The key presses that reach the page, each kept from the browser: the
// page takes each key first, so that nothing else acts on it. After each
// key a marker (F7, which no one uses) tells when the key had its chance:
// a key seen before the marker reached the page. A key the browser took
// may have opened a tab or a window, which is closed again.
async function keysThatReach({ context, page, windowId }) {
  await page.evaluate(() => {
    const seen = (window.seenKeys = []);
    addEventListener(
      "keydown",
      (e) => {
        if (["Control", "Shift", "Alt", "Meta"].includes(e.key)) return;
        seen.push(e.key === "F7" ? "marker" : e.key);
        e.preventDefault();
        e.stopImmediatePropagation();
      },
      true,
    );
  });
  const reached = [];
  for (const [keys, name] of desktopKeys) {
    xdotool("windowfocus", "--sync", windowId);
    xdotool("key", keys);
    for (const other of context.pages()) if (other !== page) await other.close();
    await page.bringToFront();
    xdotool("windowfocus", "--sync", windowId);
    xdotool("key", "F7");
    await page.waitForFunction(() => window.seenKeys.includes("marker"));
    const seen = await page.evaluate(() => window.seenKeys.splice(0));
    if (seen.length > 1) reached.push(name);
  }
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset["ready"] === "true");
  return reached;
}

async function reservedByMenu(page) {
  return page.evaluate(async () => [...(await import("./menu.js")).reservedByBrowser].sort());
}

test("in a tab the browser keeps Ctrl+T and Ctrl+N, the menu's list of its keys, and the page gets every other key of the desktop's", () =>
  withChromium(false, async (chrome) => {
    const reached = await keysThatReach(chrome);
    const kept = desktopKeys.map(([, name]) => name).filter((name) => !reached.includes(name));
    assert.deepEqual(kept, ["Control+T", "Control+N"]);
    const reserved = await reservedByMenu(chrome.page);
    for (const name of kept) assert.ok(reserved.includes(name), `the menu knows the browser keeps ${name}`);
    for (const name of reached) assert.ok(!reserved.includes(name), `the menu does not leave out ${name}`);

    // From the real keyboard: Copy matrix on its keys, and the menu on
    // Shift+F10 and the Menu key in the result grid.
    const { page, windowId } = chrome;
    xdotool("windowfocus", "--sync", windowId);
    xdotool("key", "ctrl+shift+c");
    await page.waitForFunction(() => document.getElementById("announcer")?.textContent === "Copied matrix 1, 3 by 3");
    for (const keys of ["shift+F10", "Menu"]) {
      await page.focus("#m3 [role=gridcell]");
      xdotool("windowfocus", "--sync", windowId);
      xdotool("key", keys);
      await page.waitForFunction(() => document.activeElement?.id === "menu-copy-matrix");
      xdotool("key", "Escape");
      await page.waitForFunction(() => document.getElementById("programMenu")?.hidden === true);
    }
  }));

test("in a window of its own, as an installed app, every key of the desktop's reaches the page", () =>
  withChromium(true, async (chrome) => {
    assert.equal(await chrome.page.evaluate(() => matchMedia("(display-mode: standalone)").matches), true);
    assert.deepEqual(await keysThatReach(chrome), desktopKeys.map(([, name]) => name));
  }));
