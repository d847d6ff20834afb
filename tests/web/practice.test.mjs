// Practice in the page, in Debian's Chromium, driven with real keys and
// clicks and read through the accessibility tree: a task done with one
// wrong cell (marked by a frame and a sign, said, scored, traced to its
// steps in the main window), refused codes and keys, the keyboard's way
// through the panel, and the panel in German.

import assert from "node:assert/strict";
import { inflateSync } from "node:zlib";
import { after, before, test } from "node:test";
import { axTree, click, find, findAll, focused, gridRows, lastAnnouncement, openSite, textOf, type } from "./harness.mjs";

let session;
before(async () => {
  session = await openSite({ viewport: { width: 1400, height: 800 } });
});
after(async () => {
  await session?.close();
});

const values = (rows) => rows.map((cells) => cells.map((cell) => cell.name.split(",")[0]));
const region = (tree, name = "Practice") => find(tree, { role: "region", name });
const mainWindow = (tree) => find(tree, { role: "main" });

// Opens the practice panel as a person does: the "Menu" button, then the
// entry, chosen with the arrow keys.
async function openPractice(page, entry = "Practice…") {
  await click(page, "#menuButton");
  for (let i = 0; i < 30; ++i) {
    const node = focused(await axTree(page));
    if (node?.role === "menuitem" && node.name === entry) break;
    await page.keyboard.press("ArrowDown");
  }
  assert.equal(focused(await axTree(page)).name, entry);
  await page.keyboard.press("Enter");
  // Open once the focus is in it.
  const until = Date.now() + 20000;
  for (;;) {
    const panel = findAll(await axTree(page), { role: "region" })[0];
    if (panel && focused(panel)) return;
    assert.ok(Date.now() < until, "the practice panel opened with the focus in it");
    await new Promise((done) => setTimeout(done, 50));
  }
}

// The product of two matrices of decimal texts, as texts.
function product(a, b) {
  return a.map((row) => b[0].map((_, c) => String(row.reduce((sum, x, k) => sum + Number(x) * Number(b[k][c]), 0))));
}

// Types the rows into the student's product from the current cell on,
// moving with the arrow keys.
async function typeProduct(page, rows) {
  for (let r = 0; r < rows.length; ++r) {
    for (let c = 0; c < rows[r].length; ++c) {
      await type(page, [...rows[r][c]]);
      if (c + 1 < rows[r].length) await page.keyboard.press("ArrowRight");
    }
    if (r + 1 < rows.length) await type(page, ["ArrowDown", ...rows[r].slice(1).map(() => "ArrowLeft")]);
  }
}

// The pixels of a PNG as Chromium writes its screenshots (8 bits a
// channel, RGB or RGBA, not interlaced): a function of (x, y) giving
// "#rrggbb".
function pngPixels(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, "8 bits a channel");
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels && body[12] === 0, "RGB or RGBA, not interlaced");
    } else if (kind === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const p = left + up - upLeft;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      };
      const predicted = [0, left, up, (left + up) >> 1, filter === 4 ? paeth() : 0][filter];
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return (x, y) => {
    const i = y * stride + x * channels;
    return `#${[0, 1, 2].map((k) => pixels[i + k].toString(16).padStart(2, "0")).join("")}`;
  };
}

// How many pixels of each colour a cell of the student's product shows.
async function cellColours(page, row, col) {
  const cell = page.locator(`#answer [role=row]:nth-child(${row + 1}) [role=gridcell]:nth-child(${col + 1})`);
  const box = await cell.boundingBox();
  const pixel = pngPixels(await page.screenshot({ clip: box }));
  const counts = new Map();
  for (let y = 0; y < Math.floor(box.height); ++y)
    for (let x = 0; x < Math.floor(box.width); ++x) counts.set(pixel(x, y), (counts.get(pixel(x, y)) ?? 0) + 1);
  return { counts, height: Math.floor(box.height) };
}

test("a practice task done with one wrong cell: marked by a frame and a sign, said, scored, traced to its steps", async () => {
  const page = await session.load();
  await openPractice(page);
  let tree = await axTree(page);
  let panel = region(tree);
  assert.equal(focused(tree).name, "Rows of matrix 1", "the panel opens on its first control");
  // Every control named as on the desktop.
  for (const [role, name] of [
    ["combobox", "Columns of matrix 1, rows of matrix 2"],
    ["combobox", "Columns of matrix 2"],
    ["combobox", "Entries"],
    ["button", "New task"],
    ["textbox", "Open a task code"],
    ["button", "Open"],
    ["grid", "Matrix 1"],
    ["grid", "Matrix 2"],
    ["grid", "Your product"],
    ["button", "Check"],
    ["button", "Show the steps"],
  ])
    find(panel, { role, name });
  assert.equal(find(panel, { role: "grid", name: "Your product" }).description, "Type matrix 1 times matrix 2 here");
  assert.equal(find(panel, { role: "button", name: "Show the steps" }).disabled, true, "nothing to show before a check");

  // A task the desktop handed out, by its code, in lower case.
  await click(page, "#codeEntry");
  await type(page, [..."22d6vy8q", "Enter"]);
  assert.equal(await lastAnnouncement(page), "Task 22D6VY8Q opened.");
  tree = await axTree(page);
  panel = region(tree);
  assert.match(textOf(panel), /Task code: 22D6VY8Q/);
  assert.equal(find(panel, { role: "combobox", name: "Entries" }).value, "-9 to 9");
  const a = values(gridRows(panel, "Matrix 1"));
  const b = values(gridRows(panel, "Matrix 2"));
  assert.deepEqual([a.length, a[0].length, b.length, b[0].length], [2, 3, 3, 2]);

  // The product worked out from the factors on show, row 2, column 1 one
  // too many; Alt with the caption's underlined letter goes to the grid.
  const right = product(a, b);
  const typed = right.map((row, r) => row.map((cell, c) => (r === 1 && c === 0 ? String(Number(cell) + 1) : cell)));
  await page.keyboard.press("Alt+y");
  assert.equal(focused(await axTree(page)).name, "Your product, row 1, column 1");
  await typeProduct(page, typed);
  await page.keyboard.press("Control+Enter");
  const verdict = "3 of 4 cells right. Wrong: row 2, column 1. Score: 0 of 1 task solved.";
  assert.equal(await lastAnnouncement(page), verdict);
  tree = await axTree(page);
  panel = region(tree);
  assert.match(textOf(panel), /3 of 4 cells right/);
  assert.match(textOf(panel), /Wrong: row 2, column 1\./);
  assert.match(textOf(panel), /Score: 0 of 1 task solved/);
  // The text stays as typed; each cell says its verdict with it, the one
  // under the edit field too.
  const editor = focused(tree);
  assert.deepEqual([editor.name, editor.value, editor.description], ["Your product, row 2, column 2", typed[1][1], "right"]);
  const cells = gridRows(panel, "Your product").flat();
  assert.deepEqual(cells.slice(0, 3).map((cell) => [cell.name, cell.description]), [
    [`${typed[0][0]}, row 1, column 1`, "right"],
    [`${typed[0][1]}, row 1, column 2`, "right"],
    [`${typed[1][0]}, row 2, column 1`, "wrong"],
  ]);
  // Drawn not by colour alone: the frame of the wrong cell is dashed and
  // the right ones' solid, each with its sign, in the designed colours.
  const marks = await page.$$eval("#answer [role=gridcell]", (all) =>
    all.map((cell) => {
      const frame = getComputedStyle(cell, "::after");
      const sign = getComputedStyle(cell, "::before");
      return [frame.borderTopStyle, sign.content !== "none" && sign.content !== "normal"];
    }),
  );
  assert.deepEqual(marks, [["solid", true], ["solid", true], ["dashed", true], ["solid", true]]);
  const colours = await page.evaluate(() => {
    const style = getComputedStyle(document.documentElement);
    return { right: style.getPropertyValue("--right-frame").trim(), wrong: style.getPropertyValue("--wrong-frame").trim() };
  });
  assert.deepEqual(colours, { right: "#1e5c1e", wrong: "#9c1c00" });
  for (const [row, col, mine, other] of [[1, 0, colours.wrong, colours.right], [0, 1, colours.right, colours.wrong]]) {
    const { counts, height } = await cellColours(page, row, col);
    assert.ok((counts.get(mine) ?? 0) > 2 * height, `cell ${row},${col} is framed in ${mine}: ${counts.get(mine)} pixels`);
    assert.equal(counts.get(other) ?? 0, 0, `cell ${row},${col} shows nothing in ${other}`);
  }

  // Show the steps: the main window multiplies the task and selects the
  // line of the wrong cell, at the top of the log, which has the focus.
  await click(page, "#showSteps");
  tree = await axTree(page);
  const main = mainWindow(tree);
  for (const [name, value] of [["Rows of matrix 1", "2"], ["Columns of matrix 1", "3"], ["Rows of matrix 2", "3"], ["Columns of matrix 2", "2"]])
    assert.equal(find(main, { role: "combobox", name }).value, value, name);
  assert.deepEqual(values(gridRows(main, "Matrix 2")), b);
  assert.deepEqual(values(gridRows(main, "Result")), right);
  const log = find(main, { role: "listbox", name: "Calculations" });
  const selected = log.children.filter((line) => line.selected);
  assert.deepEqual(selected.map((line) => line.name), ["Now at row 1, col 0"]);
  assert.equal(focused(tree).role, "listbox");
  assert.equal(await lastAnnouncement(page), "Result 2 by 2 ready, 36 lines in the log");
  const place = await page.$eval("#Memo1", (list) => {
    const line = list.querySelector('[aria-selected="true"]');
    return line.offsetTop - list.scrollTop;
  });
  assert.ok(Math.abs(place) <= 1, `the line is at the top of the log (${place} px from it)`);
  const marked = (grid) =>
    page.$$eval(`#${grid} [role=gridcell]`, (all) => all.flatMap((cell, i) => (cell.classList.contains("marked") ? [i] : [])));
  assert.deepEqual(await marked("m1"), [3, 4, 5], "row 2 of matrix 1");
  assert.deepEqual(await marked("m2"), [0, 2, 4], "column 1 of matrix 2");
  assert.deepEqual(await marked("m3"), [2], "the result cell");
  // The panel keeps the task, the product and its marks.
  panel = region(tree);
  assert.deepEqual(gridRows(panel, "Your product").flat().slice(0, 3).map((cell) => [cell.name.split(",")[0], cell.description]), [
    [typed[0][0], "right"],
    [typed[0][1], "right"],
    [typed[1][0], "wrong"],
  ]);
  assert.match(textOf(panel), /3 of 4 cells right/);

  // The wrong cell corrected and checked again: solved, said plainly, and
  // nothing left to show.
  await click(page, "#answer [role=row]:nth-child(2) [role=gridcell]:nth-child(1)");
  await type(page, [...right[1][0]]);
  await click(page, "#check");
  assert.equal(await lastAnnouncement(page), "All 4 cells right. Score: 1 of 1 task solved.");
  tree = await axTree(page);
  panel = region(tree);
  assert.equal(find(panel, { role: "button", name: "Show the steps" }).disabled, true);
  assert.doesNotMatch(textOf(panel), /Wrong:/);
});

test("refused: a code that opens no task, letters in the product; a new task chosen by the keyboard; closed and opened again", async () => {
  const page = await session.load();
  await openPractice(page);
  // Sizes 2 x 1 times 1 x 4 of -99 to 99, chosen with the arrow keys, and
  // New task with Alt and its letter.
  await type(page, ["ArrowDown", "Tab", "Home", "Tab", "ArrowDown", "Tab", "End"]);
  let panel = region(await axTree(page));
  assert.deepEqual(
    ["Rows of matrix 1", "Columns of matrix 1, rows of matrix 2", "Columns of matrix 2", "Entries"].map(
      (name) => find(panel, { role: "combobox", name }).value,
    ),
    ["4", "1", "4", "-99 to 99"],
  );
  await page.keyboard.press("Alt+n");
  const said = await lastAnnouncement(page);
  const code = /^New task, code ([2-9A-Z]{8}): matrix 1 has 4 rows and 1 columns, matrix 2 has 1 rows and 4 columns\.$/.exec(said)?.[1];
  assert.ok(code, said);
  panel = region(await axTree(page));
  assert.match(textOf(panel), new RegExp(`Task code: ${code}`));
  const factor1 = values(gridRows(panel, "Matrix 1"));
  assert.deepEqual([factor1.length, factor1[0].length, gridRows(panel, "Your product")[0].length], [4, 1, 4]);
  assert.ok(factor1.flat().every((entry) => /^-?\d{1,2}$/.test(entry)), factor1.join());

  // A code with a look-alike: said beside the entry and in the live region,
  // the entry keeps it for correcting, the task on show stays.
  await page.keyboard.press("Alt+c");
  await type(page, [..."22D6VYOQ", "Enter"]);
  const refusal = "Task codes have no 0 and no O (character 7): check the code again.";
  assert.equal(await lastAnnouncement(page), refusal);
  let tree = await axTree(page);
  panel = region(tree);
  assert.match(textOf(panel), new RegExp(refusal.replace(/[.()]/g, "\\$&")));
  assert.equal(find(panel, { role: "textbox", name: "Open a task code" }).value, "22D6VYOQ");
  assert.deepEqual(values(gridRows(panel, "Matrix 1")), factor1);

  // The product takes what the main window's matrices take: letters, the
  // full stop and Ctrl+V are dropped, digits and the minus sign typed.
  await page.keyboard.press("Alt+y");
  await type(page, ["a", "1", ".", "-", "Control+v", "2"]);
  assert.equal(focused(await axTree(page)).value, "1-2");
  await page.keyboard.press("Control+Enter");
  assert.match(await lastAnnouncement(page), /^0 of 16 cells right\. Wrong: row 1, column 1 \(not an integer\); row 1, column 2 \(empty\); .*; and 10 more cells\. Score: 0 of 1 task solved\.$/);

  // Closed, the focus goes back to the main window's Menu button; opened
  // again, the panel has its task, its product and its score, and the
  // focus where the student left it.
  await click(page, "#close");
  tree = await axTree(page);
  assert.equal(findAll(tree, { role: "region" }).length, 0);
  assert.equal(focused(tree).name, "Menu");
  await openPractice(page);
  tree = await axTree(page);
  assert.equal(focused(tree).name, "Your product, row 1, column 1");
  assert.equal(focused(tree).value, "1-2");
  assert.match(textOf(region(tree)), new RegExp(`Task code: ${code}.*Score: 0 of 1 task solved`, "s"));
});

test("in German the panel speaks the core's German, and Alt takes the German captions' letters", async () => {
  const page = await session.load("/?lang=de");
  await openPractice(page, "Üben…");
  let panel = region(await axTree(page), "Üben");
  const check = find(panel, { role: "button", name: "Prüfen" });
  // Its tooltip names its key as the desktop's does, in German.
  assert.equal(check.description, "Strg+Enter");
  find(panel, { role: "grid", name: "Dein Produkt" });
  find(panel, { role: "textbox", name: "Aufgabencode öffnen" });
  assert.equal(await page.$eval("#check u", (key) => key.textContent), "P", "the mnemonic's letter is underlined");
  assert.equal(await page.$eval("#check", (button) => button.getAttribute("aria-keyshortcuts")), "Control+Enter Alt+p");
  // Alt+P checks the empty product of the start-up task.
  await page.keyboard.press("Alt+p");
  assert.match(await lastAnnouncement(page), /^0 von 9 Zellen richtig\. Falsch: Zeile 1, Spalte 1 \(leer\);/);
  panel = region(await axTree(page), "Üben");
  assert.match(textOf(panel), /Punkte: 0 von 1 Aufgabe gelöst/);
});
