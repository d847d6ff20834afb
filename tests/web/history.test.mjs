// Undo and Redo in the page, in Debian's Chromium with real keys and clicks,
// read through the accessibility tree: typing in a cell and a paste into
// it taken back and done again, a box's change whose undo flips the
// verdict, Copy to Matrix 1, the menu's entries named for the step, and the
// browser's own undo of an edit field, which is the program's.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { axTree, click, find, findAll, focused, lastAnnouncement, openSite, type, waitFor } from "./harness.mjs";

let site;
before(async () => {
  site = await openSite();
  await site.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: site.origin });
});
after(() => site.close());

// The page as a new visit finds it: nothing kept from an earlier test.
const freshPage = () => site.load("/");

const cellEditor = async (page, name) => find(await axTree(page), { role: "textbox", name }).value;
const first = "Matrix 1, row 1, column 1";
const second = "Matrix 1, row 1, column 2";
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// The live region's lines: the sentences of the last event.
async function announcements(page) {
  const regions = findAll(await axTree(page), {}).filter((node) => node.live === "polite");
  return regions[0].children.map((line) => findAll(line, { role: "StaticText" }).map((t) => t.name).join(""));
}

// The menu's entries of the history as a screen reader meets them (their
// names carry the shortcut after the caption): opened with the Menu button,
// closed with Escape.
async function historyEntries(page) {
  await click(page, "#menuButton");
  const menu = await waitFor(page, { role: "menu" });
  const entry = (caption) => {
    const [item] = findAll(menu, { role: "menuitem", name: new RegExp(`^${escaped(caption)}(?: |$)`) });
    return item ? (item.disabled ? "disabled" : "enabled") : "missing";
  };
  const items = findAll(menu, { role: "menuitem" }).map((item) => item.name);
  await type(page, ["Escape"]);
  return { entry, items };
}

async function resultCell(page) {
  return findAll(find(await axTree(page), { role: "grid", name: "Result" }), { role: "gridcell" })[0].name;
}

test("typing in a cell is one step until the cell changes: Ctrl+Z takes it back, Ctrl+Shift+Z and Ctrl+Y do it again, each said", async () => {
  const page = await freshPage();
  await type(page, ["7", "3", "ArrowRight", "9"]);
  assert.equal(await cellEditor(page, second), "9");

  await type(page, ["Control+z"]);
  assert.equal(await lastAnnouncement(page), "Undid typing in matrix 1");
  assert.equal(await cellEditor(page, second), "5");
  await type(page, ["Control+z", "ArrowLeft"]);
  assert.equal(await cellEditor(page, first), "2", "7 and 3 typed on in one cell were one step");
  const { entry } = await historyEntries(page);
  assert.equal(entry("Undo"), "disabled");
  assert.equal(entry("Redo typing in matrix 1"), "enabled");

  await click(page, "#m1 input");
  await type(page, ["Control+Shift+z"]);
  assert.equal(await lastAnnouncement(page), "Redid typing in matrix 1");
  assert.equal(await cellEditor(page, first), "73");
  await type(page, ["Control+y", "ArrowRight"]);
  assert.equal(await cellEditor(page, second), "9");
  // "Do it!" works on what the workbench holds: 73 x 5 + 9 x 3 + 0 x 2.
  await click(page, "#butGo");
  assert.equal(await resultCell(page), "392, row 1, column 1");
});

test("the edit field's own Undo, as its edit menu runs it, undoes the program's step: one history", async () => {
  const page = await freshPage();
  await type(page, ["8"]);
  // The browser's editing command "undo", as the field's edit menu gives
  // it, on a key no shortcut has.
  const cdp = await site.context.newCDPSession(page);
  const command = async (name) => {
    await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "F24", code: "F24", windowsVirtualKeyCode: 135, commands: [name] });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "F24", code: "F24", windowsVirtualKeyCode: 135 });
  };
  await command("undo");
  assert.equal(await cellEditor(page, first), "2");
  assert.equal(await lastAnnouncement(page), "Undid typing in matrix 1");
  const { entry } = await historyEntries(page);
  assert.equal(entry("Redo typing in matrix 1"), "enabled", "the field's undo made no step of its own");
  await cdp.detach();
  await click(page, "#butGo");
  assert.equal(await resultCell(page), "25, row 1, column 1", "the workbench holds the 2 on show");
});

test("a paste into a cell is a step of its own, taken back and done again", async () => {
  const page = await freshPage();
  await page.evaluate(() => navigator.clipboard.writeText("-41"));
  await type(page, ["Shift+Insert"]);
  assert.equal(await cellEditor(page, first), "-41");
  assert.equal((await historyEntries(page)).entry("Undo Paste in matrix 1"), "enabled");
  await click(page, "#m1 input");
  await type(page, ["Control+z"]);
  assert.equal(await cellEditor(page, first), "2");
  assert.equal(await lastAnnouncement(page), "Undid Paste in matrix 1");
  await type(page, ["Control+y"]);
  assert.equal(await cellEditor(page, first), "-41");
  assert.equal(await lastAnnouncement(page), "Redid Paste in matrix 1");
});

test("undoing a box's change brings the verdict back, said once in the undo's sentence; Redo from the menu", async () => {
  const page = await freshPage();
  await click(page, "#cols1-edit");
  await type(page, ["End", "4"]);
  assert.equal(find(await axTree(page), { role: "button", name: "Do it!" }).disabled, true);

  await type(page, ["Control+z"]);
  let tree = await axTree(page);
  assert.equal(find(tree, { role: "combobox", name: "Columns of matrix 1" }).value, "3");
  assert.equal(find(tree, { role: "button", name: "Do it!" }).disabled, false);
  assert.deepEqual(await announcements(page), [
    "Undid change of columns of matrix 1. These numbers are equal, the matrices can be multiplied. " +
      "The resulting Matrix will have these dimensions: 3 by 3. Do it! is available.",
  ]);

  const { items } = await historyEntries(page);
  const redo = items.find((name) => name.startsWith("Redo change of columns of matrix 1"));
  assert.ok(redo, `the menu offers the redo: ${items}`);
  await click(page, "#menuButton");
  await click(page, "#menu-redo");
  tree = await axTree(page);
  assert.equal(find(tree, { role: "combobox", name: "Columns of matrix 1" }).value, "4");
  assert.equal(find(tree, { role: "button", name: "Do it!" }).disabled, true);
  assert.match(await lastAnnouncement(page), /^Redid change of columns of matrix 1\. These numbers are not equal/);
});

test("Copy to Matrix 1 leaves the focus on its button and is undone whole, from anywhere in the window", async () => {
  const page = await freshPage();
  await click(page, "#butGo");
  await click(page, "#Button1");
  assert.equal(await cellEditor(page, first), "25");
  // The cells written from elsewhere leave the focus where it was.
  assert.equal(focused(await axTree(page)).name, "Copy to Matrix 1");
  await click(page, "#Memo1");
  await type(page, ["Control+z"]);
  assert.equal(await lastAnnouncement(page), "Undid Copy to Matrix 1");
  const cells = findAll(find(await axTree(page), { role: "grid", name: "Matrix 1" }), { role: "gridcell" });
  assert.deepEqual(
    cells.slice(1).map((cell) => cell.name.split(",")[0]),
    ["5", "0", "1", "2", "4", "3", "1", "1"],
  );
  assert.equal(await cellEditor(page, first), "2");
});
