// Copy and paste in the page, in Debian's Chromium with real keys and
// clicks and the browser's real clipboard: Copy matrix as tab-separated
// rows and an HTML table, Paste matrix by its keys and through the menu,
// refused pastes that change nothing, the worked product and the step log,
// a browser that keeps its clipboard from the page, and a page served over
// plain http. One browser for the file; each test loads the page afresh.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { announced, axTree, click, find, findAll, focused, lastAnnouncement, openSite, textOf, type, waitFor } from "./harness.mjs";

let session;
let page;

before(async () => {
  session = await openSite();
  await session.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: session.origin });
});
after(() => session.close());

async function load(path = "/") {
  page = await session.load(path);
  return page;
}

// The clipboard as another program would find it: each type's text.
async function clipboard(on = page) {
  return on.evaluate(async () => {
    const found = {};
    for (const item of await navigator.clipboard.read())
      for (const type of item.types) found[type] = await (await item.getType(type)).text();
    return found;
  });
}

const setClipboard = (text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);

// Everything Paste matrix may change, as the page shows it: the cells of
// both factors (the edit field's text in the current cell), the boxes, the
// labels and status lines, and "Do it!".
async function shown() {
  return page.evaluate(() => {
    const grid = (id) =>
      [...document.querySelectorAll(`#${id} [role=row]`)].map((row) =>
        [...row.querySelectorAll("[role=gridcell]")].map((cell) => cell.querySelector("input")?.value ?? cell.textContent),
      );
    const text = (id) => document.getElementById(id).textContent;
    return {
      m1: grid("m1"),
      m2: grid("m2"),
      boxes: ["rows1", "cols1", "rows2", "cols2"].map((id) => document.getElementById(`${id}-edit`).value),
      labels: ["r1", "c1", "r2", "c2", "stat1", "stat2"].map(text),
      go: document.getElementById("butGo").disabled,
    };
  });
}

// The live region's lines, oldest first.
async function said() {
  const regions = findAll(await axTree(page), {}).filter((node) => node.live === "polite");
  return regions[0].children.map(textOf).filter(Boolean);
}

// The error box's message, once it shows; closed with Enter.
async function errorMessage() {
  const box = await waitFor(page, { role: "alertdialog" }, "the error box");
  await type(page, ["Enter"]);
  return box.description;
}

// Chooses an entry of the menu opened by the "Menu" button, for the
// control last in the focus.
async function chooseFromMenu(name) {
  await page.locator("#menuButton").focus();
  await type(page, ["Enter"]);
  const menu = find(await axTree(page), { role: "menu" });
  const entries = findAll(menu, { role: "menuitem" }).map((item) => item.name);
  const at = entries.findIndex((entry) => entry.startsWith(name));
  assert.ok(at >= 0, `the menu has ${name}: ${entries}`);
  await type(page, [...Array(at).fill("ArrowDown"), "Enter"]);
}

const cell = (grid, row, col) => `#${grid} [role=row]:nth-child(${row}) [role=gridcell]:nth-child(${col})`;

test("Copy matrix puts the grid of the focus on the clipboard as tab-separated rows and an HTML table, then says so", async () => {
  await load();
  const typedInto = (await shown()).m1;
  await type(page, ["Control+Shift+C"]);
  // Said once the clipboard holds it.
  await announced(page, "Copied matrix 1, 3 by 3");
  const copied = await clipboard();
  assert.equal(copied["text/plain"], "2\t5\t0\n1\t2\t4\n3\t1\t1\n");
  assert.match(copied["text/html"], /<table>[\s\S]*<tr><td>2<\/td><td>5<\/td><td>0<\/td><\/tr>\s*<tr><td>1<\/td><td>2<\/td><td>4<\/td><\/tr>/);
  assert.deepEqual((await shown()).m1, typedInto, "the keys typed nothing into the cell");

  // A box stands for its matrix, the log and the buttons for the result,
  // which before any product is a block of empty cells.
  await click(page, "#rows2-edit");
  await type(page, ["Control+Shift+C"]);
  await announced(page, "Copied matrix 2, 3 by 3");
  assert.equal((await clipboard())["text/plain"], "5\t4\t2\n3\t1\t2\n2\t0\t1\n");
  await page.locator("#Memo1").focus();
  await type(page, ["Control+Shift+C"]);
  await announced(page, "Copied the result, 3 by 3");
  assert.equal((await clipboard())["text/plain"], "\t\t\n\t\t\n\t\t\n");
});

test("Paste matrix's keys in a cell paste a spreadsheet's rows as the matrix: the boxes follow, the verdict flips, the cell takes nothing", async () => {
  await load();
  await setClipboard("1\t2\t3\t4\r\n5\t6\t7\t8\r\n");
  await click(page, cell("m2", 2, 2));
  await type(page, ["Control+Shift+V"]);
  const now = await shown();
  assert.deepEqual(now.m2, [["1", "2", "3", "4"], ["5", "6", "7", "8"]]);
  assert.deepEqual(now.boxes, ["3", "3", "2", "4"]);
  assert.deepEqual(now.labels.slice(0, 4), ["3", "3", "2", "4"]);
  assert.match(now.labels[4], /These numbers are not equal/);
  assert.equal(now.go, true, "Do it! is disabled");
  const lines = await said();
  assert.match(lines[0], /These numbers are not equal, the matrices can not be multiplied/);
  assert.equal(lines[1], "Pasted 2 by 4 into matrix 2");
  assert.equal(focused(await axTree(page)).name, "Matrix 2, row 2, column 2", "the focus stays in its cell");
  // A click beside the cells puts the focus into the grid all the same.
  await page.locator("#Memo1").focus();
  const grid = await page.locator("#m2").boundingBox();
  await page.mouse.click(grid.x + grid.width - 30, grid.y + grid.height - 30);
  await type(page, ["Control+Shift+C"]);
  await announced(page, "Copied matrix 2, 2 by 4");
});

test("Paste matrix from the menu reads the clipboard into the matrix of the control last in the focus", async () => {
  await load();
  await setClipboard("\\begin{bmatrix} 1 & \u22122 \\\\ 3 & 4 \\end{bmatrix}");
  await click(page, "#cols1-edit");
  await chooseFromMenu("Paste matrix");
  await announced(page, "Pasted 2 by 2 into matrix 1");
  assert.deepEqual((await shown()).m1, [["1", "-2"], ["3", "4"]]);
  assert.equal(focused(await axTree(page)).name, "Menu", "the focus is back on the menu's button");
});

test("a text the core writes into a grid's current cell leaves the focus where it was", async () => {
  await load();
  await setClipboard("1 2 3\n4 5 6\n7 8 9");
  await click(page, "#rows2-edit");
  await chooseFromMenu("Paste matrix");
  await announced(page, "Pasted 3 by 3 into matrix 2");
  assert.deepEqual((await shown()).m2, [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"]]);
  assert.equal(focused(await axTree(page)).name, "Menu");
  // Copy to Matrix 1 writes the current cell of matrix 1 too.
  await click(page, "#butGo");
  const result = await page.$$eval("#m3 [role=gridcell]", (cells) => cells.map((c) => c.textContent));
  await page.locator("#Button1").focus();
  await type(page, ["Space"]);
  assert.deepEqual((await shown()).m1.flat(), result);
  assert.equal(focused(await axTree(page)).name, "Copy to Matrix 1");
});

test("a paste that is no matrix, or into the result, changes nothing, and the error box says where and why", async () => {
  await load();
  const refusals = [
    // [clipboard, where, message]
    ["1\t2\n3", cell("m1", 1, 2), "Row 2 has 1 entries, but row 1 has 2: column 2 is missing."],
    ["1\u200b2\t3", cell("m2", 1, 1), 'Row 1, column 1: "1<U+200B>2" is not an integer: there is a zero-width space (U+200B) in it.'],
    ["$10", "#rows1-edit", 'Row 1, column 1: "$10" looks like an amount of money; a pasted entry must be a whole number.'],
    [Array(10).fill("1").join("\n"), cell("m1", 1, 1), "Row 10: a matrix has at most 9 rows."],
    ["", cell("m2", 1, 1), "There is no matrix on the clipboard."],
    ["1\t2", cell("m3", 1, 1), "Paste matrix fills matrix 1 or matrix 2: move to one of them first."],
  ];
  const before = await shown();
  for (const [text, where, message] of refusals) {
    await setClipboard(text);
    await click(page, where);
    await type(page, ["Control+Shift+V"]);
    assert.equal(await errorMessage(), message, JSON.stringify(text));
    assert.deepEqual(await shown(), before, `${JSON.stringify(text)} changed nothing`);
  }
});

test("Ctrl+V in a cell still pastes nothing, and Shift+Insert pastes the text into that one cell, as on the desktop", async () => {
  await load();
  await setClipboard("42");
  await click(page, cell("m1", 2, 3));
  const before = await shown();
  await type(page, ["Control+V"]);
  assert.deepEqual(await shown(), before);
  await type(page, ["Shift+Insert"]);
  const after = await shown();
  assert.equal(after.m1[1][2], "42");
  assert.deepEqual(after.boxes, before.boxes);
});

test("the product as text, LaTeX and Markdown and the step log are copied once Do it! has made them", async () => {
  await load();
  // Opened by the mouse, the menu has no entry singled out: Down goes to the first.
  await click(page, "#Memo1", { button: "right" });
  await type(page, ["ArrowDown", "Enter"]);
  assert.equal(await errorMessage(), 'There is no product of these matrices yet: press "Do it!" first.');
  await click(page, "#butGo");

  const copy = async (entry, sentence) => {
    await click(page, "#Memo1", { button: "right" });
    const menu = find(await axTree(page), { role: "menu" });
    const at = findAll(menu, { role: "menuitem" }).findIndex((item) => item.name === entry);
    assert.ok(at >= 0, entry);
    await type(page, [...Array(at + 1).fill("ArrowDown"), "Enter"]);
    await announced(page, sentence);
    return (await clipboard())["text/plain"];
  };
  const text = await copy("Copy product as text", "Copied the product as text");
  assert.equal(
    text,
    "[ 2 5 0 ]   [ 5 4 2 ]   [ 25 13 14 ]\n[ 1 2 4 ] \u00d7 [ 3 1 2 ] = [ 19  6 10 ]\n[ 3 1 1 ]   [ 2 0 1 ]   [ 20 13  9 ]\n",
  );
  assert.match(await copy("Copy product as LaTeX", "Copied the product as LaTeX"), /\\begin\{bmatrix\}\n25 & 13 & 14 \\\\\n19 & 6 & 10 \\\\\n20 & 13 & 9\n\\end\{bmatrix\}\n\\\]/);
  assert.match(await copy("Copy product as Markdown", "Copied the product as Markdown"), /\*\*Result\*\* \(3 \u00d7 3\)\n[^]*\n\| {2}25 \| {2}13 \| {2}14 \|\n/);
  const log = await copy("Copy step log", "Copied the step log, 81 lines");
  const lines = await page.$$eval("#Memo1 [role=option]", (options) => options.map((option) => option.textContent));
  assert.equal(lines.length, 81);
  assert.equal(log, lines.map((line) => `${line}\n`).join(""));

  // A changed factor leaves the result behind: no product to copy.
  await click(page, cell("m1", 1, 1));
  await type(page, ["7"]);
  await click(page, "#Memo1", { button: "right" });
  await type(page, ["ArrowDown", "Enter"]);
  assert.equal(await errorMessage(), 'There is no product of these matrices yet: press "Do it!" first.');
});

test("where the browser keeps its clipboard from the page, the menu's Paste matrix names the keys that still paste, and they do", async () => {
  await session.context.clearPermissions();
  await session.context.grantPermissions(["clipboard-write"], { origin: session.origin });
  try {
    await load();
    await setClipboard("9 8 7");
    await chooseFromMenu("Paste matrix");
    assert.match(
      await errorMessage(),
      /^The browser does not let this page read the clipboard \(.*Read permission denied\.\): press Ctrl\+Shift\+V in matrix 1 or matrix 2 to paste the matrix that way\.$/,
    );
    await click(page, cell("m1", 1, 1));
    await type(page, ["Control+Shift+V"]);
    const now = await shown();
    assert.deepEqual(now.m1, [["9", "8", "7"]]);
    assert.deepEqual(now.boxes.slice(0, 2), ["1", "3"]);
    await announced(page, "Pasted 1 by 3 into matrix 1");
  } finally {
    await session.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: session.origin });
  }
});

test("served over plain http, where a page has no clipboard API, Copy matrix still copies and Paste matrix's keys still paste", async () => {
  const plain = await openSite({ hostName: "brevanta.school.example" });
  try {
    const insecure = await plain.load("/");
    assert.equal(await insecure.evaluate(() => isSecureContext || "clipboard" in navigator), false);
    // Matrix 1 copied, then pasted into matrix 2: the clipboard carried it.
    await insecure.locator("#m1 input").focus();
    await type(insecure, ["Control+Shift+C"]);
    await announced(insecure, "Copied matrix 1, 3 by 3");
    await insecure.locator("#m2 input").focus();
    await type(insecure, ["Control+Shift+V"]);
    await announced(insecure, "Pasted 3 by 3 into matrix 2");
    const cells = (id) => insecure.$$eval(`#${id} [role=gridcell]`, (all) => all.map((c) => c.querySelector("input")?.value ?? c.textContent));
    assert.deepEqual(await cells("m2"), await cells("m1"));

    // The menu cannot read the clipboard here, and says which keys can.
    await insecure.locator("#menuButton").focus();
    await type(insecure, ["Enter", "ArrowDown", "Enter"]);
    const box = await waitFor(insecure, { role: "alertdialog" }, "the error box");
    assert.equal(
      box.description,
      "The browser does not let this page read the clipboard: press Ctrl+Shift+V in matrix 1 or matrix 2 to paste the matrix that way.",
    );
    await type(insecure, ["Enter"]);
  } finally {
    await plain.close();
  }
});
