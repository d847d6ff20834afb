// What every browser test of the page shares: the built site served on
// this machine, Debian's Chromium driven through playwright-core (nothing
// downloads a browser), real key and mouse input, the page read through
// its accessibility tree as assistive technology reads it, and every
// console error and uncaught exception the page causes, which fail the
// test that caused them.
//
// BREVANTA_SITE names the built site (build-web/site), BREVANTA_CHROMIUM
// the browser (/usr/bin/chromium).

import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
// The driver is installed with the page's tools, in web/ (npm ci).
import { chromium } from "../../web/node_modules/playwright-core/index.mjs";
import { serve } from "../../web/tools/serve.mjs";

export const site = process.env.BREVANTA_SITE ?? "build-web/site";
const browserPath = process.env.BREVANTA_CHROMIUM ?? "/usr/bin/chromium";

// As root Chromium needs --no-sandbox; the rest keep it from reaching for
// the network on its own, which this machine's closed network refuses.
export const chromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-dev-shm-usage",
];

// A browser with a new, empty profile and the site on a server of its
// own. `options` go to the browser context (colorScheme, locale, ...).
// Every request the page makes is noted: none may leave the site.
// With `hostName` the site is reached by that name, which the browser
// resolves to this machine: served over plain http to a name that is not
// this machine's, the page is no secure context (no asynchronous
// clipboard, no service worker), as on a school's server without https.
export async function openSite({ siteDir = site, hostName = "", ...options } = {}) {
  const server = await serve(siteDir, 0);
  const origin = `http://${hostName || "127.0.0.1"}:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), "brevanta-chromium-"));
  const launch = () =>
    chromium.launchPersistentContext(profile, {
      executablePath: browserPath,
      headless: true,
      args: hostName ? [...chromiumFlags, `--host-resolver-rules=MAP ${hostName} 127.0.0.1`] : chromiumFlags,
      viewport: { width: 800, height: 600 },
      ...options,
    });
  const context = await launch();
  const errors = [];
  const watch = (page) => {
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(`console: ${message.text()}`);
    });
    page.on("pageerror", (error) => errors.push(`uncaught: ${error.message}`));
  };
  const elsewhere = [];
  const watchContext = (context) => {
    context.on("request", (request) => {
      const url = request.url();
      if (!url.startsWith(origin + "/") && !url.startsWith("data:") && !url.startsWith("about:")) elsewhere.push(url);
    });
    context.on("page", watch);
    context.pages().forEach(watch);
  };
  watchContext(context);
  const page = context.pages()[0] ?? (await context.newPage());
  let serverOpen = true;
  return {
    page,
    context,
    // Ends the browser and starts it again on the same profile, as a
    // person closes the browser and opens it the next day; the site stays
    // served at the same address. Returns the new browser's page, also in
    // `page` from then on, with nothing loaded.
    async restart() {
      await this.context.close();
      this.context = await launch();
      watchContext(this.context);
      this.page = this.context.pages()[0] ?? (await this.context.newPage());
      return this.page;
    },
    origin,
    errors,
    // The page at `path` (a query such as "?lang=de"), once it is ready:
    // the result grid is in the accessibility tree. As a first visit finds
    // it: the work the page keeps in the site's local storage from one
    // visit to the next is forgotten first, unless `keepWork` (a reload, the
    // next visit).
    async load(path = "/", { keepWork = false } = {}) {
      if (!keepWork) {
        const cdp = await this.context.newCDPSession(this.page);
        await cdp.send("Storage.clearDataForOrigin", { origin, storageTypes: "local_storage" });
        await cdp.detach();
      }
      await this.page.goto(origin + path);
      await waitFor(this.page, { role: "grid", name: /./ }, "the grids");
      return this.page;
    },
    // Takes the server away: the network is off for this site.
    async stopServer() {
      if (!serverOpen) return;
      serverOpen = false;
      server.closeAllConnections();
      await new Promise((done) => server.close(done));
    },
    async close() {
      await this.context.close();
      await this.stopServer();
      rmSync(profile, { recursive: true, force: true });
      assert.deepEqual(errors, [], "the page wrote no error to the console");
      assert.deepEqual(elsewhere, [], "the page fetched nothing from another site");
    },
  };
}

// The accessibility tree as Chromium gives it to assistive technology:
// nodes with role, name, description, value and states, ignored ones left
// out and their children lifted to their parent.
export async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const build = (node) => {
      const children = (node.childIds ?? []).flatMap((id) => {
        const child = byId.get(id);
        if (!child) return [];
        const built = build(child);
        return child.ignored ? built.children : [built];
      });
      const properties = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value?.value]));
      return {
        role: node.role?.value ?? "",
        name: node.name?.value ?? "",
        description: node.description?.value ?? "",
        value: node.value?.value ?? "",
        focused: properties.focused === true,
        selected: properties.selected === true,
        disabled: properties.disabled === true,
        expanded: properties.expanded,
        live: properties.live,
        children,
      };
    };
    const root = nodes.find((node) => !node.parentId) ?? nodes[0];
    return build(root);
  } finally {
    await cdp.detach();
  }
}

function matches(node, { role, name, description }) {
  const fits = (want, have) =>
    want === undefined || (want instanceof RegExp ? want.test(have) : want === have);
  return fits(role, node.role) && fits(name, node.name) && fits(description, node.description);
}

export function findAll(tree, query) {
  const found = [];
  const visit = (node) => {
    if (matches(node, query)) found.push(node);
    node.children.forEach(visit);
  };
  visit(tree);
  return found;
}

export function find(tree, query) {
  const found = findAll(tree, query);
  assert.equal(found.length, 1, `one node ${describe(query)} in the accessibility tree, found ${found.length}`);
  return found[0];
}

export function focused(tree) {
  const found = findAll(tree, {}).filter((node) => node.focused);
  return found[found.length - 1] ?? null;
}

// All the text a node holds, its static texts joined.
export function textOf(node) {
  if (node.role === "StaticText" || node.role === "InlineTextBox") return node.name;
  return node.children.map(textOf).join("");
}

function describe(query) {
  return Object.entries(query).map(([k, v]) => `${k}=${v}`).join(" ");
}

export async function waitFor(page, query, what = describe(query), timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const found = findAll(await axTree(page), query);
    if (found.length > 0) return found[0];
    if (Date.now() > until) throw new Error(`${what} did not show in the accessibility tree within ${timeout} ms`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// A grid's cells by row, as their accessible names read.
export function gridRows(tree, name) {
  const grid = find(tree, { role: "grid", name });
  return findAll(grid, { role: "row" }).map((row) => findAll(row, { role: "gridcell" }));
}

// A real mouse click in the middle of what the selector names.
export async function click(page, selector, options = {}) {
  const box = await page.locator(selector).boundingBox();
  assert.ok(box, `${selector} is on screen`);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, options);
}

// Keys typed one by one, as a person types them.
export async function type(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// The live region's last sentence.
export async function lastAnnouncement(page) {
  const regions = findAll(await axTree(page), {}).filter((node) => node.live === "polite");
  assert.equal(regions.length, 1, "one live region");
  const lines = regions[0].children.map(textOf).filter(Boolean);
  return lines[lines.length - 1] ?? "";
}

// The work on show as a screen reader meets it: each factor matrix's
// visible cells row by row (the current cell through its edit field, with
// its text; an empty one as "blank"), and the four boxes' texts.
export function shownWork(tree) {
  const grid = (name) =>
    findAll(find(tree, { role: "grid", name }), { role: "row" }).map((row) =>
      findAll(row, { role: "gridcell" }).map((cell) => {
        const [editor] = findAll(cell, { role: "textbox" });
        if (editor) return editor.value || "blank";
        return cell.name.slice(0, cell.name.lastIndexOf(", row "));
      }),
    );
  const boxes = ["Rows of matrix 1", "Columns of matrix 1", "Rows of matrix 2", "Columns of matrix 2"].map(
    (name) => find(tree, { role: "combobox", name }).value,
  );
  return { m1: grid("Matrix 1"), m2: grid("Matrix 2"), boxes };
}

// Runs `action`, which hands the page a file (a file chooser's setFiles, a
// drop), and waits until the page has read it: the browser gives the page
// the file's bytes in its own time, after the action is done. The page then
// says what it opened, or opens its error box, or the question before
// unsaved work gives way; what it said before is taken out of the live
// region first, so that the same sentence said again counts.
export async function fileHandedOver(page, action, timeout = 10000) {
  await page.evaluate(() => document.querySelector('[aria-live="polite"]').replaceChildren());
  await action();
  const until = Date.now() + timeout;
  for (;;) {
    const tree = await axTree(page);
    if (findAll(tree, { role: "alertdialog" }).length > 0 || (await lastAnnouncement(page)) !== "") return;
    if (Date.now() > until) throw new Error(`the page did nothing with the file within ${timeout} ms`);
    await new Promise((done) => setTimeout(done, 20));
  }
}

// Waits until the live region's last sentence is `sentence`: what a handler
// says after a promise of the browser's (the clipboard) comes a moment later.
export async function announced(page, sentence, timeout = 10000) {
  const until = Date.now() + timeout;
  for (let last = ""; (last = await lastAnnouncement(page)) !== sentence; ) {
    if (Date.now() > until) throw new Error(`the page said "${last}", not "${sentence}", within ${timeout} ms`);
    await new Promise((done) => setTimeout(done, 20));
  }
}
