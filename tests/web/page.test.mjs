// The page in Debian's Chromium, driven with real keys and mouse clicks and
// read through its accessibility tree: the product and its log, following a
// step, copying back, the verdict and its flips, refused input, an
// overflow, the About window, the tab order, German, a reload without the
// network, and (in every test) no console error.

import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import {
  axTree,
  click,
  find,
  findAll,
  focused,
  gridRows,
  lastAnnouncement,
  openSite,
  site,
  textOf,
  type,
  waitFor,
} from "./harness.mjs";

const values = (rows) => rows.map((cells) => cells.map((cell) => cell.name.split(",")[0]));

// A test on the page, loaded at `path` (after `beforeLoad(page)`, when
// given); the other options go to the browser.
async function withPage({ path = "/", beforeLoad, ...options }, body) {
  const session = await openSite(options);
  try {
    if (beforeLoad) await beforeLoad(session.page);
    await body(session, await session.load(path));
  } finally {
    await session.close();
  }
}

test("the start-up window: sample matrices, boxes at 3, the equal verdict, Do it! enabled, an empty log", () =>
  withPage({}, async (_, page) => {
    const tree = await axTree(page);
    assert.deepEqual(values(gridRows(tree, "Matrix 1")).map((r) => r.slice(1)), [["5", "0"], ["2", "4"], ["1", "1"]]);
    assert.deepEqual(values(gridRows(tree, "Matrix 2")).map((r) => r.slice(1)), [["4", "2"], ["1", "2"], ["0", "1"]]);
    // The current cell is an edit field named for its place, with the text.
    const editor = find(tree, { role: "textbox", name: "Matrix 1, row 1, column 1" });
    assert.equal(editor.value, "2");
    assert.ok(editor.focused, "the first control of the tab order has the focus");
    assert.deepEqual(gridRows(tree, "Result").flat().map((c) => c.name)[4], "blank, row 2, column 2");
    for (const name of ["Rows of matrix 1", "Columns of matrix 1", "Rows of matrix 2", "Columns of matrix 2"])
      assert.equal(find(tree, { role: "combobox", name }).value, "3", name);
    const text = textOf(tree);
    assert.match(text, /These numbers are equal, the matrices can be multiplied/);
    assert.match(text, /The resulting Matrix will have these dimensions/);
    assert.equal(find(tree, { role: "button", name: "Do it!" }).disabled, false);
    assert.equal(find(tree, { role: "listbox", name: "Calculations" }).children.length, 0);
    assert.equal(findAll(tree, { role: "button", name: "Exit" }).length, 0, "a browser closes its own tabs");
    assert.equal(await page.title(), "Brevanta by Tolvey");
  }));

test("Do it! writes the product and its 81 log lines; a selected line marks its cells; Copy to Matrix 1 takes the product", () =>
  withPage({}, async (_, page) => {
    await click(page, "#butGo");
    let tree = await axTree(page);
    assert.deepEqual(values(gridRows(tree, "Result")), [["25", "13", "14"], ["19", "6", "10"], ["20", "13", "9"]]);
    const lines = find(tree, { role: "listbox", name: "Calculations" }).children;
    assert.equal(lines.length, 81);
    assert.deepEqual(lines.slice(0, 3).map((l) => l.name), ["Now at row 0, col 0", "2 x 5 = 10", "10 added to total, which is now 10"]);
    assert.equal(lines[8].name, "Separator", "the row of stars is read in words");
    assert.equal(lines[80].name, "Separator");
    assert.equal(await lastAnnouncement(page), "Result 3 by 3 ready, 81 lines in the log");

    // The term 5 x 1 of result cell (row 0, col 1): m1 (1, 0), m2 (1, 1), m3 (1, 0).
    await page.locator("#Memo1-12").scrollIntoViewIfNeeded();
    await click(page, "#Memo1-12");
    tree = await axTree(page);
    const line = find(tree, { role: "option", name: "5 x 1 = 5" });
    assert.ok(line.selected);
    assert.match(line.description, /row 1, column 2 of matrix 1 times row 2, column 2 of matrix 2, result row 1, column 2/);
    const marked = (grid) =>
      page.$$eval(`#${grid} [role=gridcell]`, (cells) =>
        cells.flatMap((cell, i) => (cell.classList.contains("marked") ? [i] : [])),
      );
    assert.deepEqual(await marked("m1"), [1]);
    assert.deepEqual(await marked("m2"), [4]);
    assert.deepEqual(await marked("m3"), [1]);
    // Up to the line that opens the cell: row 0 of m1, column 1 of m2.
    await type(page, ["Home"]);
    assert.deepEqual(await marked("m1"), [0, 1, 2]);
    assert.deepEqual(await marked("m2"), [0, 3, 6].map((i) => i + 0));
    await type(page, ["Control+Space"]);
    assert.deepEqual(await marked("m1"), [], "Ctrl+Space clears the marks");

    // A double click on the log, and Enter in it, switch its font, as the
    // core decides.
    const logFont = () => page.$eval("#Memo1", (log) => getComputedStyle(log).fontFamily);
    const sans = await logFont();
    await page.locator("#Memo1-3").dblclick();
    assert.match(await logFont(), /^"Courier New"/);
    await type(page, ["Enter"]);
    assert.equal(await logFont(), sans);

    await click(page, "#Button1");
    tree = await axTree(page);
    assert.deepEqual(values(gridRows(tree, "Matrix 1")).map((r) => r.slice(1)), [["13", "14"], ["6", "10"], ["13", "9"]]);
    assert.equal(find(tree, { role: "textbox", name: "Matrix 1, row 1, column 1" }).value, "25");
  }));

test("Copy to Matrix 1 and 2 keep the focus on their button, as on the desktop; the copied cell is entered selected", () =>
  withPage({}, async (_, page) => {
    await click(page, "#butGo");
    await click(page, "#Button2");
    let tree = await axTree(page);
    assert.equal(focused(tree).name, "Copy to Matrix 2");
    assert.deepEqual(values(gridRows(tree, "Matrix 2"))[2].slice(1), ["13", "9"]);
    // Pressed again from the keyboard: it copies again, nothing is typed.
    await type(page, [" "]);
    tree = await axTree(page);
    assert.equal(focused(tree).name, "Copy to Matrix 2");
    assert.equal(find(tree, { role: "textbox", name: "Matrix 2, row 1, column 1" }).value, "25");
    // Back in the grid, a cell is entered with its text selected: typing
    // replaces it.
    await click(page, "#m2 [role=row]:nth-child(1) [role=gridcell]:nth-child(2)");
    await type(page, ["7"]);
    assert.equal(find(await axTree(page), { role: "textbox", name: "Matrix 2, row 1, column 2" }).value, "7");
  }));

test("a typed digit replaces a box's text and flips the verdict; Do it! follows, and the flip is said once", () =>
  withPage({}, async (_, page) => {
    await click(page, "#cols1-edit");
    await type(page, ["End", "4"]);
    let tree = await axTree(page);
    assert.equal(find(tree, { role: "combobox", name: "Columns of matrix 1" }).value, "4");
    assert.match(textOf(tree), /These numbers are not equal, the matrices can not be multiplied/);
    assert.match(textOf(tree), /Multiplication is impossible/);
    assert.equal(find(tree, { role: "button", name: "Do it!" }).disabled, true);
    assert.equal(gridRows(tree, "Matrix 1")[0].length, 4);
    assert.equal(
      await lastAnnouncement(page),
      "These numbers are not equal, the matrices can not be multiplied. Multiplication is impossible. Do it! is unavailable.",
    );
    // Letters, Backspace and the minus sign are dropped: the box keeps "4".
    await type(page, ["a", "Backspace", "-"]);
    assert.equal(find(await axTree(page), { role: "combobox", name: "Columns of matrix 1" }).value, "4");

    // Chosen from the list with the keyboard: rows of matrix 2 up to 4.
    await click(page, "#rows2-edit");
    await type(page, ["Alt+ArrowDown"]);
    assert.equal(find(await axTree(page), { role: "combobox", name: "Rows of matrix 2" }).expanded, true);
    await type(page, ["ArrowDown", "Enter"]);
    tree = await axTree(page);
    assert.equal(find(tree, { role: "combobox", name: "Rows of matrix 2" }).value, "4");
    assert.equal(find(tree, { role: "button", name: "Do it!" }).disabled, false);
    assert.match(await lastAnnouncement(page), /^These numbers are equal, the matrices can be multiplied\. .*: 3 by 3\. Do it! is available\.$/);
    assert.equal(gridRows(tree, "Matrix 2").length, 4);

    // A modal box hides the page from a screen reader until it closes, which
    // then meets the live region again: it holds no old news by then.
    await type(page, ["Home", "Delete"]);
    await waitFor(page, { role: "alertdialog" });
    await type(page, ["Escape"]);
    assert.equal(findAll(await axTree(page), { role: "alertdialog" }).length, 0);
    assert.equal(await lastAnnouncement(page), "");
  }));

test("refused input: the filters drop what the core drops, a bad cell stops the product with the desktop's message", () =>
  withPage({}, async (_, page) => {
    // Into cell (row 1, col 1) of matrix 1, over its selected text: 1 - 2,
    // with letters, a full stop and Backspace dropped on the way.
    await type(page, ["1", "a", "-", ".", "Backspace", "2"]);
    let tree = await axTree(page);
    assert.equal(find(tree, { role: "textbox", name: "Matrix 1, row 1, column 1" }).value, "1-2");
    await type(page, ["Control+v"]);
    assert.equal(find(await axTree(page), { role: "textbox", name: "Matrix 1, row 1, column 1" }).value, "1-2", "Ctrl+V pastes nothing");

    await click(page, "#butGo");
    const box = await waitFor(page, { role: "alertdialog" });
    assert.match(box.name, /^Brevanta, Matrix 1, row 1, column 1$/);
    assert.equal(textOf(find(box, { role: "paragraph" })), "'1-2' is not a valid integer value.");
    tree = await axTree(page);
    assert.equal(focused(tree).name, "OK");
    // Modal: the window under it takes no input while it shows.
    assert.equal(findAll(tree, { role: "button", name: "Do it!" }).length, 0);
    await type(page, ["Enter"]);
    tree = await axTree(page);
    assert.equal(findAll(tree, { role: "alertdialog" }).length, 0);
    assert.equal(focused(tree).name, "Do it!", "the focus is back where it was");
    // What was logged before the failure stays: the cell start line only.
    assert.deepEqual(find(tree, { role: "listbox", name: "Calculations" }).children.map((l) => l.name), ["Now at row 0, col 0"]);

    // An emptied box: the message with nothing between the quotes, and
    // nothing changes.
    await click(page, "#cols2-edit");
    await type(page, ["Home", "Delete"]);
    await waitFor(page, { role: "alertdialog" });
    assert.equal(textOf(find(await axTree(page), { role: "alertdialog" })).includes("'' is not a valid integer value."), true);
    await type(page, ["Escape"]);
    tree = await axTree(page);
    assert.equal(find(tree, { role: "combobox", name: "Columns of matrix 2" }).value, "");
    assert.equal(gridRows(tree, "Matrix 2")[0].length, 3);
    assert.equal(gridRows(tree, "Result")[0].length, 3);
  }));

test("an overflow is reported as on the desktop: Integer overflow in A x B", () =>
  withPage({}, async (_, page) => {
    // Matrix 1's cell, then Tab into matrix 2's, whose text is selected.
    await type(page, [..."65536", "Tab", ..."65536"]);
    await click(page, "#butGo");
    const box = await waitFor(page, { role: "alertdialog" });
    assert.equal(textOf(find(box, { role: "paragraph" })), "Integer overflow in 65536 x 65536.");
    await type(page, [" "]);
    assert.equal(findAll(await axTree(page), { role: "alertdialog" }).length, 0, "Space presses OK");
  }));

test("About shows a window beside the main one, its one button focused; Escape does nothing, Okie dokie hides it", () =>
  withPage({}, async (_, page) => {
    await click(page, "#Button4");
    let tree = await axTree(page);
    const about = find(tree, { role: "dialog", name: "About this program" });
    assert.match(about.description, /^Brevanta 1\.0\. By Tolvey\. Multiplies up to a 9x9 integer matrix\. Written for Advanced Algebra class\. January 19th, 2000\.$/);
    assert.equal(focused(tree).name, "Okie dokie");
    await type(page, ["Escape"]);
    assert.equal(findAll(await axTree(page), { role: "dialog", name: "About this program" }).length, 1);
    // Not modal: the main window works beside it, and About again only
    // brings it back to the front with the focus on its button.
    await click(page, "#butGo");
    await click(page, "#Button4");
    tree = await axTree(page);
    assert.equal(findAll(tree, { role: "dialog", name: "About this program" }).length, 1);
    assert.equal(gridRows(tree, "Result")[0][0].name, "25, row 1, column 1");
    assert.equal(focused(tree).name, "Okie dokie");
    await type(page, ["Enter"]);
    tree = await axTree(page);
    assert.equal(findAll(tree, { role: "dialog", name: "About this program" }).length, 0);
    assert.equal(focused(tree).name, "About");
  }));

test("Tab goes through the controls in the desktop's order, Exit left out", () =>
  withPage({}, async (_, page) => {
    const order = [];
    for (let i = 0; i < 12; ++i) {
      const node = focused(await axTree(page));
      order.push(`${node.role} ${node.name}`);
      await page.keyboard.press("Tab");
    }
    assert.deepEqual(order, [
      "textbox Matrix 1, row 1, column 1",
      "textbox Matrix 2, row 1, column 1",
      "combobox Rows of matrix 1",
      "combobox Columns of matrix 1",
      "combobox Rows of matrix 2",
      "combobox Columns of matrix 2",
      "gridcell blank, row 1, column 1",
      "button Do it!",
      "button Copy to Matrix 1",
      "button Copy to Matrix 2",
      "listbox Calculations",
      "button About",
    ]);
  }));

// The German catalog's translation of an English text.
function german(english) {
  const po = readFileSync(new URL("../../po/de.po", import.meta.url), "utf8");
  const entry = new RegExp(`^msgid "${english.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}"\\nmsgstr "(.*)"$`, "m").exec(po);
  assert.ok(entry, `de.po translates "${english}"`);
  return entry[1];
}

test("?lang=de speaks German from the core's catalog, the log too", () =>
  withPage({ path: "/?lang=de" }, async (_, page) => {
    assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
    await click(page, "#butGo");
    const tree = await axTree(page);
    find(tree, { role: "button", name: german("Do it!") });
    find(tree, { role: "grid", name: german("Matrix 1") });
    find(tree, { role: "combobox", name: german("Rows of matrix 1") });
    assert.match(textOf(tree), new RegExp(german("These numbers are equal, the matrices can be multiplied")));
    const first = find(tree, { role: "listbox", name: german("Calculations") }).children[0].name;
    assert.equal(first, german("Now at row %1, col %2").replace("%1", "0").replace("%2", "0"));
  }));

test("the browser's own language chooses too, and one the core has no catalog for gives English", async () => {
  await withPage({ locale: "es-ES" }, async (_, page) => {
    assert.equal(await page.evaluate(() => document.documentElement.lang), "es");
  });
  await withPage({ locale: "fr-FR" }, async (_, page) => {
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    find(await axTree(page), { role: "button", name: "Do it!" });
  });
});

test("installable, and after one visit the page works with the network off", () =>
  withPage({}, async (session, page) => {
    // What Chromium asks of an installable web app: a manifest with a name,
    // a start address, icons of 192 and 512 pixels, and a service worker.
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const { url, errors } = await cdp.send("Page.getAppManifest");
    assert.equal(url, session.origin + "/manifest.webmanifest");
    assert.deepEqual(errors, []);
    await cdp.detach();
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
    });
    await session.stopServer();
    await page.reload();
    await waitFor(page, { role: "grid", name: "Result" });
    await click(page, "#butGo");
    assert.equal(gridRows(await axTree(page), "Result")[2][2].name, "9, row 3, column 3");
  }));

// WCAG 2.1's contrast of two sRGB colours, "rgb(r, g, b)" as the browser
// gives them.
function contrast(a, b) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [la, lb] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (la + 0.05) / (lb + 0.05);
}

test("the brackets are the edge lines' pixels; on a dark page the status lines and brackets stay readable", async () => {
  const colours = async (page) =>
    page.evaluate(() => {
      const style = (id) => getComputedStyle(document.getElementById(id));
      return {
        window: style("Panel1").backgroundColor,
        stat1: style("stat1").color,
        stat2: style("stat2").color,
        zil1: style("ZilLine1").fill,
        zil2: style("ZilLine2").fill,
      };
    });
  let light;
  await withPage({ colorScheme: "light" }, async (_, page) => {
    light = await colours(page);
    assert.equal(light.stat1, "rgb(0, 0, 255)");
    assert.equal(light.stat2, "rgb(255, 0, 0)");
    assert.equal(light.zil2, "rgb(255, 0, 0)");
    // Each edge covers the corner it starts at, walked clockwise from the
    // top left: of the red bracket's top row only the right end is drawn.
    const pixels = await page.$eval("#ZilLine2", (svg) => {
      const drawn = new Set();
      for (const r of svg.querySelectorAll("rect")) {
        const [x, y, w, h] = ["x", "y", "width", "height"].map((a) => Number(r.getAttribute(a)));
        for (let i = x; i < x + w; ++i) for (let j = y; j < y + h; ++j) drawn.add(`${i},${j}`);
      }
      return { drawn: [...drawn], width: svg.getAttribute("width"), height: svg.getAttribute("height") };
    });
    assert.deepEqual([pixels.width, pixels.height], ["153", "25"]);
    const drawn = new Set(pixels.drawn);
    const expected = new Set();
    for (let y = 0; y <= 24; ++y) expected.add(`152,${y}`);
    for (let x = 0; x <= 152; ++x) expected.add(`${x},24`);
    for (let y = 1; y <= 24; ++y) expected.add(`0,${y}`);
    assert.deepEqual([...drawn].sort(), [...expected].sort());
    assert.equal(drawn.size, pixels.drawn.length, "no pixel drawn twice");
  });
  await withPage({ colorScheme: "dark" }, async (_, page) => {
    const dark = await colours(page);
    assert.notEqual(dark.window, light.window, "the page follows the dark scheme");
    assert.ok(contrast(dark.stat1, dark.window) >= 4.5, `stat1 ${dark.stat1} on ${dark.window}`);
    assert.ok(contrast(dark.stat2, dark.window) >= 4.5, `stat2 ${dark.stat2} on ${dark.window}`);
    assert.ok(contrast(dark.zil1, dark.window) >= 3, `blue bracket ${dark.zil1} on ${dark.window}`);
    assert.ok(contrast(dark.zil2, dark.window) >= 3, `red bracket ${dark.zil2} on ${dark.window}`);
    // Still blue and red: lighter, not another hue.
    const [r1, g1, b1] = dark.stat1.match(/\d+/g).map(Number);
    const [r2, g2, b2] = dark.stat2.match(/\d+/g).map(Number);
    assert.ok(b1 > r1 && b1 > g1 && r2 > g2 && r2 > b2);
  });
});

// The module as served, with "Do it!" made to trap inside WebAssembly. No
// service worker: what it serves from its cache would pass the route by.
const trappingDoIt = {
  serviceWorkers: "block",
  beforeLoad: (page) =>
    page.route("**/brevanta-core.js", async (route) => {
      const response = await route.fetch();
      const body = (await response.text()).replace(
        /export default createBrevantaCore;?\s*$/,
        `export default async function (options) {
           const core = await createBrevantaCore(options);
           const startSession = core.startSession.bind(core);
           core.startSession = () => {
             const start = startSession();
             start.session.butGoClick = () => { throw new WebAssembly.RuntimeError("unreachable"); };
             return start;
           };
           return core;
         }`,
      );
      assert.ok(body.includes("RuntimeError"), "the module's export was found");
      await route.fulfill({ response, body });
    }),
};

test("a failure of the core itself (a WebAssembly trap) is reported, and the page stays and goes on working", () =>
  withPage(trappingDoIt, async (_, page) => {
    await click(page, "#butGo");
    const box = await waitFor(page, { role: "alertdialog" });
    assert.equal(textOf(find(box, { role: "paragraph" })), "Unexpected failure.");
    await type(page, ["Enter"]);
    await click(page, "#Button1");
    const tree = await axTree(page);
    assert.equal(findAll(tree, { role: "alertdialog" }).length, 0);
    // Copy to Matrix 1 still works: the result, empty, emptied matrix 1.
    assert.equal(find(tree, { role: "textbox", name: "Matrix 1, row 1, column 1" }).value, "");
    assert.deepEqual(gridRows(tree, "Matrix 1")[0].slice(1).map((c) => c.name), ["blank, row 1, column 2", "blank, row 1, column 3"]);
  }));

// The site's version and file hashes, as its service worker carries them.
function workerSite(dir) {
  const worker = readFileSync(join(dir, "sw.js"), "utf8");
  const literal = /JSON\.parse\(("(?:[^"\\]|\\.)*")\)/.exec(worker);
  assert.ok(literal, "sw.js carries the site's list");
  return { worker, literal: literal[1], site: JSON.parse(JSON.parse(literal[1])) };
}

test("an update is taken whole or not at all: a half-copied new version leaves the old one in use", async () => {
  const dir = mkdtempSync(join(tmpdir(), "brevanta-site-"));
  cpSync(site, dir, { recursive: true });
  const session = await openSite({ siteDir: dir });
  try {
    const page = await session.load();
    const controlled = () =>
      page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
        return (await caches.keys()).sort();
      });
    const [first] = await controlled();

    // The new version's worker is on the server, but only part of its files:
    // style.css is still the old one.
    const newStyle = readFileSync(join(dir, "style.css"), "utf8") + "\n/* the next version */\n";
    const { worker, literal, site: list } = workerSite(dir);
    list.files["style.css"] = createHash("sha256").update(newStyle).digest("hex");
    list.version = "next-version";
    writeFileSync(join(dir, "sw.js"), worker.replace(literal, JSON.stringify(JSON.stringify(list))));
    const installed = () =>
      page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        try {
          await registration.update();
        } catch {
          // A failed install rejects the update.
        }
        const worker = registration.installing;
        if (worker)
          await new Promise((done) => {
            const settle = () => (worker.state === "installed" || worker.state === "redundant") && done();
            worker.addEventListener("statechange", settle);
            settle();
          });
        return { waiting: registration.waiting !== null, caches: (await caches.keys()).sort() };
      });
    let state = await installed();
    assert.deepEqual(state, { waiting: false, caches: [first] }, "the incomplete set was not kept");
    await page.reload();
    await waitFor(page, { role: "grid", name: "Result" });
    assert.equal(await page.evaluate(async () => (await fetch("style.css")).text()), readFileSync(join(dir, "style.css"), "utf8"));

    // The upload completes: the new set is fetched whole and waits for the
    // old page to go; then it is the only one left.
    writeFileSync(join(dir, "style.css"), newStyle);
    state = await installed();
    assert.deepEqual(state.waiting, true);
    assert.deepEqual(state.caches, [first, "brevanta-next-version"].sort());
    // The new set takes over once no page of the old one is left: watched
    // from a page outside the site, which the old worker cannot hold.
    const next = await session.context.newPage();
    const cdp = await session.context.newCDPSession(next);
    const versions = new Map();
    let nextActive;
    const activated = new Promise((done) => (nextActive = done));
    cdp.on("ServiceWorker.workerVersionUpdated", ({ versions: updated }) => {
      for (const version of updated) versions.set(version.versionId, version.status);
      const newest = Math.max(...[...versions.keys()].map(Number));
      if (versions.get(String(newest)) === "activated") nextActive();
    });
    await cdp.send("ServiceWorker.enable");
    await page.close();
    await activated;
    await cdp.detach();
    await next.goto(session.origin + "/");
    await waitFor(next, { role: "grid", name: "Result" });
    const caches = await next.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100 && (await caches.keys()).length > 1; ++i) await new Promise((done) => setTimeout(done, 50));
      return caches.keys();
    });
    assert.deepEqual(caches, ["brevanta-next-version"]);
    await session.stopServer();
    assert.equal(await next.evaluate(async () => (await fetch("style.css")).text()), newStyle);
  } finally {
    await session.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test("a core that cannot be loaded is said in the browser's own message box, not left as a blank page", async () => {
  const session = await openSite({ serviceWorkers: "block" });
  try {
    const { page } = session;
    await page.route("**/brevanta-core.wasm", (route) => route.fulfill({ status: 404, body: "" }));
    const message = new Promise((done, failed) => {
      const timer = setTimeout(() => failed(new Error("no message box within 20 s")), 20000);
      page.once("dialog", async (dialog) => {
        clearTimeout(timer);
        done({ type: dialog.type(), text: dialog.message() });
        await dialog.accept();
      });
    });
    await page.goto(session.origin + "/");
    const shown = await message;
    assert.equal(shown.type, "alert");
    assert.ok(shown.text.length > 0, "the browser's reason");
    // The failure is the test's own doing: what the page wrote about it
    // to the console is expected here.
    assert.ok(session.errors.length > 0);
    session.errors.length = 0;
  } finally {
    await session.close();
  }
});
