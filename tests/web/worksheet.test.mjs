// The worksheet dialog in Debian's Chromium, driven with real keys and read
// through the accessibility tree: the choices and the sheet they make, a
// sheet code opened or refused, the title's refusals, the sheet printed to
// PDF (Chromium's Page.printToPDF, read back with pdftotext: every task,
// the answer key on pages of its own equal to the products of the printed
// factors, the name line, the code and the page numbers), and the Moodle
// quiz, byte for byte the desktop program's for the same sheet code.
//
// BREVANTA_DESKTOP names the desktop program (build/windows/brevanta),
// which writes the same sheet's quiz without a display.
//
// The browser's own print dialog cannot be driven here (headless, it
// leaves the page printing for good): the page's call of window.print()
// is recorded instead, and the PDF is what Chromium prints of the page.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { axTree, click, find, findAll, focused, lastAnnouncement, openSite, textOf, type, waitFor } from "./harness.mjs";

const desktop = process.env.BREVANTA_DESKTOP ?? "build/windows/brevanta";
// 40 tasks of mixed sizes, entries from -99 to 99, with the answer key:
// the largest sheet there is, several tasks side by side, several pages.
const kFortyMixed = "672RAUP968";

let site;
let work;

before(async () => {
  site = await openSite();
  work = mkdtempSync(join(tmpdir(), "brevanta-sheet-"));
  await site.context.addInitScript(() => {
    window.print = () => {
      window.__printRequests = (window.__printRequests ?? 0) + 1;
    };
  });
});

after(async () => {
  await site?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

// The worksheet dialog opened from the "Menu" button by the keyboard.
async function openWorksheet(page) {
  await click(page, "#menuButton");
  for (let i = 0; i < 20; ++i) {
    const now = focused(await axTree(page));
    if (now?.role === "menuitem" && /^(Worksheet|Arbeitsblatt|Hoja de ejercicios)…/.test(now.name)) break;
    await page.keyboard.press("ArrowDown");
  }
  await page.keyboard.press("Enter");
  return waitFor(page, { role: "dialog" }, "the worksheet dialog");
}

async function dialogTree(page) {
  return find(await axTree(page), { role: "dialog" });
}

async function sheetCode(page) {
  return (await page.locator("#sheetCode").textContent()).replace(/^.*: /, "");
}

// Types a sheet code into "Open a sheet code" (Alt+C) and opens it (Enter).
async function openCode(page, code) {
  await page.keyboard.press("Alt+c");
  await page.keyboard.press("Control+a");
  await page.keyboard.type(code);
  await page.keyboard.press("Enter");
}

test("the dialog from the menu: the desktop's controls by name, choices keeping the seed, New sheet, a sheet code opened or refused beside its box, Escape", async () => {
  const page = await site.load("/");
  await openWorksheet(page);
  let tree = await dialogTree(page);
  assert.equal(tree.name, "Worksheet");
  const tasks = find(tree, { role: "spinbutton", name: "Number of tasks" });
  assert.ok(tasks.focused, "the number of tasks has the focus");
  assert.equal(String(tasks.value), "10");
  for (const name of ["Rows of matrix 1", "Columns of matrix 1, rows of matrix 2", "Columns of matrix 2"])
    assert.equal(find(tree, { role: "combobox", name }).value, "3", name);
  assert.equal(find(tree, { role: "combobox", name: "Entries" }).value, "0 to 9");
  assert.equal(find(tree, { role: "listbox", name: "Tasks" }).children.length, 10);
  const first = await sheetCode(page);
  assert.match(first, /^[2-9A-HJKMNP-Z]{10}$/);

  // The keys of the desktop's window, in its order.
  const order = [];
  for (let i = 0; i < 16; ++i) {
    await page.keyboard.press("Tab");
    const now = focused(await axTree(page));
    order.push(now.role === "paragraph" ? textOf(now) : `${now.role} ${now.name}`);
  }
  assert.deepEqual(order, [
    "radio The same sizes for every task:",
    "combobox Rows of matrix 1",
    "combobox Columns of matrix 1, rows of matrix 2",
    "combobox Columns of matrix 2",
    "combobox Entries",
    "textbox Title",
    "checkbox Add an answer key",
    `Sheet code: ${first}`,
    "button New sheet",
    "textbox Open a sheet code",
    "button Open",
    "listbox Tasks",
    "button Open in practice",
    "button Print…",
    "button Download Moodle quiz",
    "spinbutton Number of tasks",
  ]);
  await page.keyboard.press("Shift+Tab");
  assert.equal(focused(await axTree(page)).name, "Download Moodle quiz", "Shift+Tab goes round the other way");
  await page.keyboard.press("Tab");

  // A choice makes the sheet of the new choices; choosing back brings the
  // first sheet back, as the seed stays.
  await page.keyboard.press("Alt+m");
  tree = await dialogTree(page);
  assert.ok(find(tree, { role: "radio", name: "Mixed sizes, each task up to 4 × 4" }).focused);
  assert.equal(find(tree, { role: "combobox", name: "Rows of matrix 1" }).disabled, true);
  const mixed = await sheetCode(page);
  assert.notEqual(mixed, first);
  await page.keyboard.press("Alt+s");
  assert.equal(await sheetCode(page), first);
  await page.keyboard.press("Alt+t");
  await page.keyboard.press("Control+a");
  await type(page, ["1", "2"]);
  tree = await dialogTree(page);
  assert.equal(find(tree, { role: "listbox", name: "Tasks" }).children.length, 12);
  assert.match(find(tree, { role: "listbox", name: "Tasks" }).children[11].name, /^Task 12: 3 by 3 times 3 by 3, code [2-9A-Z]{8}$/);

  await page.keyboard.press("Alt+n");
  const drawn = await sheetCode(page);
  assert.notEqual(drawn, first);
  assert.equal(await lastAnnouncement(page), `New sheet, code ${drawn}, 12 tasks`);

  // A task's code is not a sheet's: said beside the box and heard; the sheet stays.
  await openCode(page, "22D6VY8Q");
  const refusal = "That sheet code cannot be opened: This is the code of one task, not of a sheet: open it in the practice window";
  assert.equal(await page.locator("#sheetCodeMessage").textContent(), refusal);
  assert.equal(find(await dialogTree(page), { role: "textbox", name: "Open a sheet code" }).description, refusal);
  assert.equal(await lastAnnouncement(page), refusal);
  assert.equal(await sheetCode(page), drawn);

  await openCode(page, ` ${kFortyMixed.toLowerCase()} `);
  tree = await dialogTree(page);
  assert.equal(await sheetCode(page), kFortyMixed);
  assert.equal(await lastAnnouncement(page), `Sheet ${kFortyMixed} opened, 40 tasks`);
  assert.equal(String(find(tree, { role: "spinbutton", name: "Number of tasks" }).value), "40");
  assert.equal(find(tree, { role: "combobox", name: "Entries" }).value, "-99 to 99");
  assert.equal(find(tree, { role: "textbox", name: "Open a sheet code" }).value, "");
  assert.equal(await page.locator("#sheetCodeMessage").textContent(), "");
  assert.equal(await page.locator("#sheetMixed").isChecked(), true);
  assert.equal(await page.locator("#sheetKey").isChecked(), true);

  // Escape closes it and gives the focus back; the sheet stays for the next time.
  await page.keyboard.press("Escape");
  tree = await axTree(page);
  assert.equal(findAll(tree, { role: "dialog" }).length, 0);
  assert.equal(focused(tree).name, "Menu", "back where the dialog was opened from");
  await openWorksheet(page);
  assert.equal(await sheetCode(page), kFortyMixed);
});

test("the title box takes one line of at most 150 characters: a paste with a line break and a 151st character are refused whole, and said", async () => {
  const page = await site.load("/");
  await site.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: site.origin });
  await openWorksheet(page);
  await page.keyboard.press("Alt+i");
  await page.keyboard.type("7b");
  await page.evaluate(() => navigator.clipboard.writeText(", week 3\nand 4"));
  await page.keyboard.press("Control+v");
  let tree = await dialogTree(page);
  const why = "A title cannot hold a line feed (U+000A) (character 11): type it on one line, as text";
  assert.equal(find(tree, { role: "textbox", name: "Title" }).value, "7b");
  assert.ok(textOf(tree).includes(why), "the dialog says why under the box");
  assert.equal(await page.locator("#sheetTitleMessage").isVisible(), true);
  assert.equal(await lastAnnouncement(page), why);

  // A change it can take clears the message.
  await page.keyboard.press("x");
  assert.equal(await page.locator("#sheetTitleMessage").isVisible(), false);

  await page.keyboard.press("Control+a");
  await page.keyboard.insertText("é".repeat(150));
  await page.keyboard.press("z");
  tree = await dialogTree(page);
  assert.equal(find(tree, { role: "textbox", name: "Title" }).value, "é".repeat(150));
  assert.equal(await lastAnnouncement(page), "A title has at most 150 characters, this one has 151");
  assert.equal(await page.locator("#sheetTitleMessage").textContent(), "A title has at most 150 characters, this one has 151");
});

test("a task of the sheet opens in practice by Enter, and practice's Worksheet… comes back to the sheet", async () => {
  const page = await site.load("/");
  await openWorksheet(page);
  await page.keyboard.press("Alt+k");
  let tree = await dialogTree(page);
  const list = find(tree, { role: "listbox", name: "Tasks" });
  assert.equal(list.description, "Enter opens the task in the practice window");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  const third = (await page.locator("#taskList-2").textContent()).replace(/^.*code /, "");
  tree = await axTree(page);
  assert.ok(textOf(find(tree, { role: "region", name: "Practice" })).includes(third), `practice shows task ${third}`);
  const sheet = await sheetCode(page);

  await click(page, "#worksheet");
  tree = await axTree(page);
  assert.ok(find(tree, { role: "spinbutton", name: "Number of tasks" }).focused);
  assert.equal(await sheetCode(page), sheet, "the same sheet as before");
});

// --- the printed sheet ----------------------------------------------------------

// The words of each page of a PDF with their places, as pdftotext finds them.
function pdfPages(pdf) {
  const xhtml = execFileSync("pdftotext", ["-bbox", pdf, "-"], { encoding: "utf8" });
  return [...xhtml.matchAll(/<page [^>]*>([\s\S]*?)<\/page>/g)].map(([, body]) =>
    [...body.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)].map(
      ([, x0, y0, x1, y1, text]) => ({ x: Number(x0), y: Number(y0), right: Number(x1), bottom: Number(y1), text }),
    ),
  );
}

// The tasks or key entries on a page: each heading "7. Task code: CODE" and
// the entries under it, by row, left of "×", between "×" and "=", right of "=".
function pieces(words) {
  const headings = [];
  words.forEach((word, i) => {
    if (/^\d+\.$/.test(word.text) && words[i + 1]?.text === "Task" && words[i + 2]?.text === "code:")
      headings.push({ number: Number(word.text.slice(0, -1)), code: words[i + 3].text, x: word.x, y: word.y, words: [] });
  });
  const inHeadings = new Set(headings.flatMap((h) => words.filter((w) => Math.abs(w.y - h.y) < 3)));
  // The foot of the page: the sheet code and the page's number.
  const foot = words.find((w) => w.text === "Page")?.y ?? Infinity;
  const top = Math.min(...headings.map((h) => h.y));
  for (const word of words) {
    if (inHeadings.has(word) || word.y <= top || word.y >= foot - 3 || !/^(-?\d+|×|=)$/.test(word.text)) continue;
    // The nearest heading above it and not to its right.
    const owner = headings
      .filter((h) => h.y < word.y && h.x <= word.x + 1)
      .sort((a, b) => b.y - a.y || b.x - a.x)[0];
    assert.ok(owner, `"${word.text}" belongs to a task`);
    owner.words.push(word);
  }
  // In reading order: row by row, each left to right.
  headings.sort((a, b) => (Math.abs(a.y - b.y) < 3 ? a.x - b.x : a.y - b.y));
  return headings.map((heading) => {
    const times = heading.words.find((w) => w.text === "×");
    const equals = heading.words.find((w) => w.text === "=");
    const numbers = heading.words.filter((w) => /^-?\d+$/.test(w.text));
    const matrix = (list) => {
      const rows = [];
      for (const w of [...list].sort((a, b) => a.y - b.y || a.x - b.x)) {
        const row = rows.find((r) => Math.abs(r.y - w.y) < 2);
        if (row) row.cells.push(w);
        else rows.push({ y: w.y, cells: [w] });
      }
      return rows.map((r) => r.cells.sort((a, b) => a.x - b.x).map((w) => Number(w.text)));
    };
    if (!times) return { ...heading, product: matrix(numbers) };
    return {
      ...heading,
      factor1: matrix(numbers.filter((w) => w.x < times.x)),
      factor2: matrix(numbers.filter((w) => w.x > times.x && w.x < equals.x)),
      blank: numbers.filter((w) => w.x > equals.x).length,
    };
  });
}

function multiply(a, b) {
  return a.map((row) => b[0].map((_, c) => row.reduce((sum, value, k) => sum + value * b[k][c], 0)));
}

test("Print… prints the sheet: every task whole with its name line, the key from a page of its own equal to the products of the printed factors, the code and the page on every page", async () => {
  const page = await site.load("/");
  await openWorksheet(page);
  await openCode(page, kFortyMixed);
  await page.keyboard.press("Alt+i");
  await page.keyboard.type("7b, week 3");
  await page.keyboard.press("Control+p");
  assert.equal(await page.evaluate(() => window.__printRequests), 1, "Print… asked the browser to print");
  const cdp = await page.context().newCDPSession(page);
  const { data } = await cdp.send("Page.printToPDF", { paperWidth: 8.27, paperHeight: 11.69, preferCSSPageSize: true });
  await cdp.detach();
  const pdf = join(work, "sheet.pdf");
  writeFileSync(pdf, Buffer.from(data, "base64"));

  // Offered under the sheet's name, as the desktop's PDF; the page's own
  // title back once printed.
  assert.match(execFileSync("pdfinfo", [pdf], { encoding: "utf8" }), new RegExp(`^Title: +Worksheet ${kFortyMixed}$`, "m"));
  assert.equal(await page.title(), "Brevanta by Tolvey");
  const pages = pdfPages(pdf);
  assert.ok(pages.length >= 3, `${pages.length} pages`);
  const lines = (words) => words.map((w) => w.text).join(" ");
  const keyStart = pages.findIndex((words) => lines(words).startsWith("Answer key"));
  assert.ok(keyStart > 0, "the answer key starts a page of its own, after the tasks");
  const tasks = pages.slice(0, keyStart).flatMap(pieces);
  const key = pages.slice(keyStart).flatMap(pieces);
  assert.deepEqual(tasks.map((t) => t.number), Array.from({ length: 40 }, (_, i) => i + 1));
  assert.deepEqual(key.map((t) => t.number), Array.from({ length: 40 }, (_, i) => i + 1));
  assert.ok(pages.slice(0, keyStart).some((words) => pieces(words).length > 1 && new Set(pieces(words).map((p) => p.y)).size < pieces(words).length), "tasks stand side by side");
  for (const [i, t] of tasks.entries()) {
    const k = key[i];
    assert.equal(k.code, t.code);
    // Whole: the factors fit together, the blank grid has the product's cells.
    assert.ok(t.factor1.length >= 1 && t.factor1.every((row) => row.length === t.factor2.length), `task ${t.number} is whole`);
    assert.ok(t.factor1.flat().every((v) => v >= -99 && v <= 99));
    assert.equal(t.blank, 0, "the grid to fill in is blank");
    assert.deepEqual(k.product, multiply(t.factor1, t.factor2), `the key of task ${t.number}`);
  }

  pages.forEach((words, i) => {
    const text = lines(words);
    assert.ok(text.includes(`Sheet code: ${kFortyMixed}`), `page ${i + 1} names the sheet`);
    assert.ok(text.includes(`Page ${i + 1} of ${pages.length}`), `page ${i + 1} is numbered`);
    assert.equal(text.startsWith("Name:"), i < keyStart, `page ${i + 1}: the name line heads the task pages only`);
    assert.equal(text.split("Name:").length - 1, i < keyStart ? 1 : 0);
  });
  assert.ok(lines(pages[0]).includes("7b, week 3"), "the title on the first page");
});

// --- the Moodle quiz --------------------------------------------------------------

async function downloadedQuiz(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+Shift+M")]);
  const path = join(work, download.suggestedFilename());
  await download.saveAs(path);
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}

function desktopQuiz(args) {
  assert.ok(existsSync(desktop), `the desktop program is built at ${desktop}`);
  const output = join(work, "desktop.xml");
  rmSync(output, { force: true });
  execFileSync(desktop, ["--worksheet", ...args, "--output", output], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  return readFileSync(output);
}

test("Download Moodle quiz saves the desktop's quiz of the same sheet byte for byte, in English and in German", async () => {
  let page = await site.load("/");
  await openWorksheet(page);
  const title = "7b <&> {1:NUMERICAL:=1:0} \"Ü\"";
  await page.keyboard.press("Alt+i");
  await page.keyboard.type(title);
  const code = await sheetCode(page);
  let quiz = await downloadedQuiz(page);
  assert.equal(quiz.name, `Worksheet ${code}.xml`);
  assert.ok(quiz.bytes.equals(desktopQuiz(["--code", code, "--title", title])), "the same bytes as the desktop's");
  assert.equal(await lastAnnouncement(page), `Worksheet of 10 tasks saved as a Moodle quiz, Worksheet ${code}.xml`);

  page = await site.load("/?lang=de");
  await openWorksheet(page);
  const tree = await dialogTree(page);
  assert.equal(tree.name, "Arbeitsblatt");
  find(tree, { role: "button", name: "Moodle-Test herunterladen" });
  await openCode(page, kFortyMixed);
  quiz = await downloadedQuiz(page);
  assert.equal(quiz.name, `Arbeitsblatt ${kFortyMixed}.xml`);
  assert.ok(quiz.bytes.equals(desktopQuiz(["--code", kFortyMixed, "--lang", "de"])), "the same bytes as the desktop's, in German");
});
