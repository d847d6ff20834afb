// The program's menu in Debian's Chromium, with real keys and clicks, read
// through the accessibility tree: the "Menu" button (the menu button
// pattern), the same menu on a right click and on Shift+F10 or the Menu
// key where the desktop opens its context menu, the edit fields keeping
// the browser's own, the shortcuts, the words in German. Then the menu's
// own rules on a small page of entries made for them (disabled and hidden
// entries, sections, failures, keys inside a dialog). One browser for the
// file.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { announced, axTree, click, find, findAll, focused, lastAnnouncement, openSite, type, waitFor } from "./harness.mjs";

let session;
let page;

before(async () => {
  // The fixture's page must come from the test, not from the site's
  // service worker.
  session = await openSite({ serviceWorkers: "block" });
  await session.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: session.origin });
});
after(() => session.close());

async function load(path = "/") {
  page = await session.load(path);
  return page;
}

// The open menu's entries and separators, as a screen reader meets them;
// null while no menu shows.
async function openMenu() {
  const menus = findAll(await axTree(page), { role: "menu" });
  assert.ok(menus.length <= 1, "one menu at most");
  if (menus.length === 0) return null;
  return { name: menus[0].name, items: menus[0].children.map((item) => (item.role === "separator" ? "-" : item.name)) };
}

async function focusedNode() {
  const node = focused(await axTree(page));
  return node ? `${node.role} ${node.name}` : "";
}

async function expanded() {
  return find(await axTree(page), { role: "button", name: "Menu" }).expanded;
}

test("the Menu button stands before matrix 1 in the tab order, and its keys open the menu on its first or last entry", async () => {
  await load();
  assert.equal(await focusedNode(), "textbox Matrix 1, row 1, column 1");
  await type(page, ["Shift+Tab"]);
  assert.equal(await focusedNode(), "button Menu");
  assert.equal(await expanded(), false);
  await type(page, ["Tab"]);
  assert.equal(await focusedNode(), "textbox Matrix 1, row 1, column 1", "Tab goes on into the window");

  await type(page, ["Shift+Tab", "Enter"]);
  const menu = await openMenu();
  assert.equal(menu.name, "Menu");
  // The menu of the control last in the focus, matrix 1: its entries with
  // their keys, the sections apart.
  assert.deepEqual(menu.items.slice(0, 4), ["Copy matrix Ctrl+Shift+C", "Paste matrix Ctrl+Shift+V", "-", "Copy product as text"]);
  const entries = menu.items.filter((item) => item !== "-");
  assert.equal(await focusedNode(), `menuitem ${entries[0]}`);
  assert.equal(await expanded(), true);
  assert.equal(
    await page.$eval("#menu-copy-matrix", (item) => item.getAttribute("aria-keyshortcuts")),
    "Control+Shift+C",
  );

  // Up and Down go round; Home and End go to the ends; a letter goes to the
  // next entry it starts, and again to the one after.
  await type(page, ["ArrowUp"]);
  assert.equal(await focusedNode(), `menuitem ${entries.at(-1)}`);
  await type(page, ["ArrowDown"]);
  assert.equal(await focusedNode(), `menuitem ${entries[0]}`);
  await type(page, ["End"]);
  assert.equal(await focusedNode(), `menuitem ${entries.at(-1)}`);
  await type(page, ["Home", "p"]);
  assert.equal(await focusedNode(), "menuitem Paste matrix Ctrl+Shift+V");
  await type(page, ["c"]);
  assert.equal(await focusedNode(), "menuitem Copy product as text");
  await type(page, ["c"]);
  assert.equal(await focusedNode(), "menuitem Copy product as LaTeX");

  // Escape closes it and gives the focus back to the button.
  await type(page, ["Escape"]);
  assert.equal(await openMenu(), null);
  assert.equal(await focusedNode(), "button Menu");
  assert.equal(await expanded(), false);

  for (const [keys, first] of [["Space", true], ["ArrowDown", true], ["ArrowUp", false]]) {
    await type(page, [keys]);
    assert.equal(await focusedNode(), `menuitem ${first ? entries[0] : entries.at(-1)}`, keys);
    await type(page, ["Escape"]);
  }

  // An entry chosen runs for matrix 1, and the focus is back on the button.
  await type(page, ["Enter", "Enter"]);
  await announced(page, "Copied matrix 1, 3 by 3");
  assert.equal(await focusedNode(), "button Menu");
  // Tab closes the menu and goes on from the button.
  await type(page, ["Enter", "Tab"]);
  assert.equal(await openMenu(), null);
  assert.equal(await focusedNode(), "textbox Matrix 1, row 1, column 1");

  // A click opens it too, and a click elsewhere closes it.
  await click(page, "#menuButton");
  assert.notEqual(await openMenu(), null);
  await click(page, "#Label1");
  assert.equal(await openMenu(), null);
});

test("a right click opens the menu where the desktop opens its context menu, with that place's entries; edit fields keep the browser's", async () => {
  await load();
  const cases = [
    // [where, the first entries the menu shows there, or null for none]
    ["#m3", ["Copy matrix Ctrl+Shift+C", "-", "Copy product as text"]],
    ["#m2 [role=row]:nth-child(3) [role=gridcell]:nth-child(3)", ["Copy matrix Ctrl+Shift+C", "Paste matrix Ctrl+Shift+V", "-"]],
    ["#Memo1", ["Copy product as text", "Copy product as LaTeX"]],
    ["#Panel1", ["Copy product as text", "Copy product as LaTeX"]],
    ["#butGo", ["Copy product as text", "Copy product as LaTeX"]],
    ["#m1 input", null],
    ["#cols2-edit", null],
  ];
  for (const [where, first] of cases) {
    await page.locator("#m1 input").focus();
    await click(page, where, { button: "right" });
    const menu = await openMenu();
    if (first === null) {
      assert.equal(menu, null, `${where} keeps the browser's own menu`);
      continue;
    }
    assert.deepEqual(menu?.items.slice(0, first.length), first, where);
    // Opened by the mouse, the menu itself has the focus, no entry yet.
    assert.equal(await focusedNode(), "menu Menu", where);
    await type(page, ["Escape"]);
    assert.equal(await focusedNode(), "textbox Matrix 1, row 1, column 1", `${where}: the focus is back`);
  }
  // The menu of the result copies the result.
  await click(page, "#m3", { button: "right" });
  await type(page, ["ArrowDown", "Enter"]);
  await announced(page, "Copied the result, 3 by 3");
});

test("Shift+F10 and the Menu key open the menu at the focus on its first entry; in an edit field they are the browser's", async () => {
  await load();
  // Tab to the result grid's current cell.
  await type(page, ["Tab", "Tab", "Tab", "Tab", "Tab", "Tab"]);
  assert.equal(await focusedNode(), "gridcell blank, row 1, column 1");
  await type(page, ["Shift+F10"]);
  assert.equal(await focusedNode(), "menuitem Copy matrix Ctrl+Shift+C");
  await type(page, ["Escape"]);
  assert.equal(await focusedNode(), "gridcell blank, row 1, column 1");

  await page.locator("#Memo1").focus();
  await type(page, ["ContextMenu"]);
  assert.equal(await focusedNode(), "menuitem Copy product as text");
  await type(page, ["Escape"]);
  assert.equal(await focusedNode(), "listbox Calculations");

  await page.locator("#m1 input").focus();
  await type(page, ["Shift+F10"]);
  assert.equal(await openMenu(), null);
});

test("the shortcuts work in the main window, not in its dialogs, and leave the cell's text alone", async () => {
  await load();
  await page.locator("#m2 input").focus();
  const before = await page.locator("#m2 input").inputValue();
  await type(page, ["Control+Shift+C"]);
  await announced(page, "Copied matrix 2, 3 by 3");
  assert.equal(await page.locator("#m2 input").inputValue(), before);
  // The About window is a window of its own: the main window's keys are not
  // its keys.
  await click(page, "#Button4");
  await waitFor(page, { role: "dialog", name: "About this program" });
  await page.evaluate(() => navigator.clipboard.writeText("unchanged"));
  await type(page, ["Control+Shift+C"]);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "unchanged");
});

// The German catalog's translation of an English text.
function german(english) {
  const po = readFileSync(new URL("../../po/de.po", import.meta.url), "utf8");
  const entry = new RegExp(`^msgid "${english.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}"\\nmsgstr "(.*)"$`, "m").exec(po);
  assert.ok(entry, `de.po translates "${english}"`);
  return entry[1];
}

test("in German the button, the entries and their keys read as the desktop's German", async () => {
  await load("/?lang=de");
  await click(page, "#menuButton");
  const menu = await openMenu();
  assert.equal(find(await axTree(page), { role: "button", name: german("Menu") }).name, "Menü");
  const keys = `${german("Ctrl")}+${german("Shift")}+C`;
  assert.equal(keys, "Strg+Umschalt+C");
  assert.deepEqual(menu.items.slice(0, 2), [
    `${german("Copy matrix")} ${keys}`,
    `${german("Paste matrix")} ${german("Ctrl")}+${german("Shift")}+V`,
  ]);
  assert.ok(menu.items.includes(german("Copy step log")));
});

// --- the menu's own rules, on a page of entries made for them -------------------

// A main window of two places and a dialog, a Menu button, and entries that
// note each run, with a disabled one, one shown only in the result, one that
// throws and one that rejects, added out of their sections' order.
const fixture = `<!doctype html>
<meta charset="utf-8"><title>menu</title><link rel="stylesheet" href="style.css">
<button id="menuButton"></button>
<main id="Form1">
  <div id="m1" role="grid" aria-label="One"><input aria-label="cell"></div>
  <div id="m3" role="grid" aria-label="Three" tabindex="0"></div>
  <button id="plain">Plain</button>
  <dialog id="box" aria-label="Box"><button id="inDialog">Inside</button></dialog>
</main>
<div id="programMenu" class="menu"></div>
<script type="module">
  import { ProgramMenu } from "./menu.js";
  const ran = (window.ran = []);
  const menu = new ProgramMenu(document.getElementById("Form1"), document.getElementById("menuButton"),
    document.getElementById("programMenu"), "Menu",
    { shortcutText: (keys) => "[" + keys + "]", failed: (failure) => ran.push("failed: " + failure.message) });
  menu.add({ section: "file", name: "last", caption: "Last", run: () => ran.push("last") });
  menu.add({ section: "matrix", name: "grey", caption: "Grey", shortcuts: ["Control+g"],
             enabled: (place) => place !== "m3", run: (at) => ran.push("grey " + at.place + " " + at.by) });
  menu.add({ section: "matrix", name: "result", caption: () => "Result " + ran.length, visible: (place) => place === "m3",
             run: (at) => ran.push("result " + at.place) });
  menu.add({ section: "product", name: "throws", caption: "Throws", run: () => { throw new Error("thrown"); } });
  menu.add({ section: "product", name: "rejects", caption: "Rejects", run: async () => { throw new Error("rejected"); } });
  menu.add({ section: "practice", name: "tab", caption: "Tab", shortcuts: ["Control+t", "Control+Shift+y"],
             run: (at) => ran.push("tab " + at.by) });
  document.getElementById("m3").addEventListener("keydown", (e) => e.key.length === 1 && ran.push("m3 got " + e.key));
  document.documentElement.dataset.ready = "true";
</script>`;

async function loadFixture() {
  await page.route("**/menu-fixture.html", (route) => route.fulfill({ contentType: "text/html", body: fixture }));
  await page.goto(`${session.origin}/menu-fixture.html`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
}

const ran = () => page.evaluate(() => window.ran.splice(0));

test("entries show by section, where they belong, greyed where they cannot run, and a disabled one leaves its keys to the control", async () => {
  await loadFixture();
  await page.locator("#m1 input").focus();
  await type(page, ["Shift+Tab", "Enter"]);
  // Sections in their order, whatever the order of adding; the browser's
  // reserved Ctrl+T is left out in a tab and the next key shown.
  assert.deepEqual((await openMenu()).items, ["Grey [Control+g]", "-", "Throws", "Rejects", "-", "Tab [Control+Shift+y]", "-", "Last"]);
  assert.equal(await page.$eval("#menu-tab", (item) => item.getAttribute("aria-keyshortcuts")), "Control+Shift+y");
  await type(page, ["Escape"]);

  await page.locator("#m3").focus();
  await type(page, ["Shift+F10"]);
  const menu = await openMenu();
  assert.deepEqual(menu.items.slice(0, 3), ["Grey [Control+g]", "Result 0", "-"], "asked afresh as the menu opens");
  const grey = find(await axTree(page), { role: "menuitem", name: "Grey [Control+g]" });
  assert.equal(grey.disabled, true);
  // Enter and a click on a disabled entry do nothing; the menu stays open.
  await type(page, ["Enter"]);
  await click(page, "#menu-grey");
  assert.notEqual(await openMenu(), null);
  await type(page, ["ArrowDown", "Enter"]);
  assert.deepEqual(await ran(), ["result m3"]);
  // Its keys go on to the control.
  await type(page, ["Control+g"]);
  assert.deepEqual(await ran(), ["m3 got g"]);
  await page.locator("#m1 input").focus();
  await type(page, ["Control+G", "Control+Shift+Y"]);
  assert.deepEqual(await ran(), ["grey m1 shortcut", "tab shortcut"]);
  assert.equal(await page.locator("#m1 input").inputValue(), "", "the keys typed nothing");
});

test("a failure of an entry is reported, thrown or rejected, and no key of the window runs inside a dialog", async () => {
  await loadFixture();
  for (const name of ["throws", "rejects"]) {
    await click(page, "#plain", { button: "right" });
    await click(page, `#menu-${name}`);
  }
  await page.waitForFunction(() => window.ran.length === 2);
  assert.deepEqual(await ran(), ["failed: thrown", "failed: rejected"]);

  await page.evaluate(() => document.getElementById("box").show());
  await page.locator("#inDialog").focus();
  await type(page, ["Control+g", "Shift+F10"]);
  assert.equal(await openMenu(), null);
  await click(page, "#inDialog", { button: "right" });
  assert.equal(await openMenu(), null);
  assert.deepEqual(await ran(), []);
});
