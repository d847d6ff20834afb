// Brevanta files and the kept work in the page, in Debian's Chromium with
// real keys, clicks, a file chooser and a file dragged onto the page, read
// through the accessibility tree: Save and Open with their names and
// announcements, Open undone with its file, bad files changing nothing,
// the question before unsaved work gives way, and the work kept through a
// reload and a browser restart, or reported once when it cannot be.

import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { announced, axTree, click, fileHandedOver, find, findAll, lastAnnouncement, openSite, shownWork, textOf, type, waitFor } from "./harness.mjs";

// In the layout the program writes, one row of cells a line.
const lesson = `{
  "version": 1,
  "matrix1": {
    "rows": 2,
    "columns": 3,
    "cells": [
      [1, 2, 3],
      [4, 5, 6]
    ]
  },
  "matrix2": {
    "rows": 3,
    "columns": 1,
    "cells": [
      [7],
      [8],
      [9]
    ]
  }
}
`;
const other = `{"version": 1, "matrix1": {"rows": 1, "columns": 1, "cells": [[11]]},
"matrix2": {"rows": 1, "columns": 1, "cells": [[12]]}}`;

let site;
let folder;
before(async () => {
  site = await openSite();
  folder = mkdtempSync(join(tmpdir(), "brevanta-files-"));
  // File choosers stay the test's for the whole run: taken over only while
  // a test waits for one, the browser was told so anew each time, and a
  // chooser that opened before the news had arrived went by unseen.
  site.page.on("filechooser", () => {});
});
after(async () => {
  rmSync(folder, { recursive: true, force: true });
  await site.close();
});

// The page as a new visit finds it: nothing kept from an earlier test.
const freshPage = () => site.load("/");

const work = async (page) => shownWork(await axTree(page));

const samples = {
  m1: [["2", "5", "0"], ["1", "2", "4"], ["3", "1", "1"]],
  m2: [["5", "4", "2"], ["3", "1", "2"], ["2", "0", "1"]],
  boxes: ["3", "3", "3", "3"],
};
const lessonShown = { m1: [["1", "2", "3"], ["4", "5", "6"]], m2: [["7"], ["8"], ["9"]], boxes: ["2", "3", "3", "1"] };

// Ctrl+S: the file the browser is handed, its name and its text.
async function save(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
  const path = await download.path();
  return { name: download.suggestedFilename(), text: readFileSync(path, "utf8") };
}

// Ctrl+O, and the file chooser given a file of `name` holding `text`.
async function open(page, name, text) {
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.keyboard.press("Control+o")]);
  await fileHandedOver(page, () => chooser.setFiles({ name, mimeType: "application/octet-stream", buffer: Buffer.from(text) }));
}

// The error box's message, once it shows.
async function errorBox(page) {
  // Named for the program, and for the cell a failure is about.
  const box = await waitFor(page, { role: "alertdialog", name: /^Brevanta(?:$|, )/ });
  return textOf(find(box, { role: "paragraph" }));
}

// A modal box closed with Enter, and the focus back where it was.
async function closeBox(page) {
  await type(page, ["Enter"]);
  assert.equal(findAll(await axTree(page), { role: "alertdialog" }).length, 0);
}

test("Save… hands the browser the work named as new work is; Open… puts a file's work in place, and Undo takes both back", async () => {
  const page = await freshPage();
  let saved = await save(page);
  assert.equal(saved.name, "Matrices.brevanta");
  const file = JSON.parse(saved.text);
  assert.deepEqual(file.matrix1.cells, samples.m1.map((row) => row.map(Number)));
  assert.deepEqual([file.version, file.matrix2.rows, file.matrix2.columns], [1, 3, 3]);
  assert.equal(await lastAnnouncement(page), "Saved Matrices.brevanta");

  await open(page, "lesson.brevanta", lesson);
  assert.deepEqual(await work(page), lessonShown);
  assert.equal(await lastAnnouncement(page), "Opened lesson.brevanta");
  assert.equal(find(await axTree(page), { role: "button", name: "Do it!" }).disabled, false);
  saved = await save(page);
  assert.equal(saved.name, "lesson.brevanta");
  assert.equal(saved.text, lesson, "the desktop's own layout, byte for byte");

  await type(page, ["Control+z"]);
  assert.equal(await lastAnnouncement(page), "Undid Open lesson.brevanta");
  assert.deepEqual(await work(page), samples);
  assert.equal((await save(page)).name, "Matrices.brevanta", "the file on show before the Open");
  await type(page, ["Control+Shift+z"]);
  assert.equal(await lastAnnouncement(page), "Redid Open lesson.brevanta");
  assert.deepEqual(await work(page), lessonShown);

  await click(page, "#menuButton");
  const menu = await waitFor(page, { role: "menu" });
  const names = findAll(menu, { role: "menuitem" }).map((item) => item.name);
  assert.ok(names.includes("Open… Ctrl+O") && names.includes("Save… Ctrl+S"), names.join(" | "));
  await type(page, ["Escape"]);
});

test("a file that is no Brevanta file, or too large, changes nothing and says why; a large one is not even read", async () => {
  const page = await freshPage();
  await page.evaluate(() => {
    window.bytesRead = 0;
    const read = Blob.prototype.arrayBuffer;
    Blob.prototype.arrayBuffer = function () {
      window.bytesRead += this.size;
      return read.call(this);
    };
  });
  const cases = [
    ["notes.txt", "rows: 3\n", "Cannot open notes.txt: line 1, column 1: this is not JSON, as a Brevanta file is."],
    [
      "short.brevanta",
      '{"version": 1,\n"matrix1": {"rows": 2, "columns": 2, "cells": [[1, 2],\n[3]]}, "matrix2": {"rows": 1, "columns": 1, "cells": []}}',
      "Cannot open short.brevanta: line 3: row 2 of matrix 1 has 1 entries, 2 expected.",
    ],
    [
      "big.brevanta",
      " ".repeat(1024 * 1024 + 1),
      "Cannot open big.brevanta: it is 1048577 bytes long, and a Brevanta file is at most 1048576 bytes.",
    ],
  ];
  let read = 0;
  for (const [name, text, message] of cases) {
    await open(page, name, text);
    assert.equal(await errorBox(page), message, name);
    await closeBox(page);
    assert.deepEqual(await work(page), samples, name);
    const nowRead = await page.evaluate(() => window.bytesRead);
    assert.equal(nowRead - read, name === "big.brevanta" ? 0 : text.length, `${name}: bytes read`);
    read = nowRead;
  }
  await click(page, "#menuButton");
  const menu = await waitFor(page, { role: "menu" });
  assert.equal(find(menu, { role: "menuitem", name: /^Undo / }).disabled, true, "no step was made");
  await type(page, ["Escape"]);
});

test("before a file replaces changes that are in no file: Cancel keeps all, Discard opens, Save downloads first, a failed save opens nothing", async () => {
  const page = await freshPage();
  await open(page, "lesson.brevanta", lesson);
  await type(page, ["9"]);
  let choosers = 0;
  const counted = () => ++choosers;
  page.on("filechooser", counted);
  const ask = async (file = "lesson.brevanta") => {
    await page.keyboard.press("Control+o");
    const box = await waitFor(page, { role: "alertdialog", name: "Save changes" });
    assert.equal(
      box.description,
      // The line break is a space to a screen reader.
      `The matrices have changed since ${file} was last opened or saved. Do you want to save the changes?`,
    );
  };

  await ask();
  assert.equal(find(await axTree(page), { role: "button", name: "Save" }).focused, true, "Save answers Enter");
  await type(page, ["Escape"]);
  assert.equal(findAll(await axTree(page), { role: "alertdialog" }).length, 0);
  assert.equal(choosers, 0, "Cancel opens no chooser");
  assert.equal((await work(page)).m1[0][0], "9");
  assert.equal(find(await axTree(page), { role: "textbox", name: "Matrix 1, row 1, column 1" }).focused, true);

  await ask();
  page.off("filechooser", counted);
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), click(page, "#saveChanges-discard")]);
  await fileHandedOver(page, () => chooser.setFiles({ name: "other.brevanta", mimeType: "text/plain", buffer: Buffer.from(other) }));
  assert.equal(await lastAnnouncement(page), "Opened other.brevanta");

  await type(page, ["5"]);
  await ask("other.brevanta");
  const [download, saveChooser] = await Promise.all([
    page.waitForEvent("download"),
    page.waitForEvent("filechooser"),
    page.keyboard.press("Enter"),
  ]);
  assert.equal(download.suggestedFilename(), "other.brevanta");
  assert.deepEqual(JSON.parse(readFileSync(await download.path(), "utf8")).matrix1.cells, [[5]]);
  await fileHandedOver(page, () =>
    saveChooser.setFiles({ name: "lesson.brevanta", mimeType: "text/plain", buffer: Buffer.from(lesson) }),
  );
  assert.deepEqual(await work(page), lessonShown);

  await type(page, ["-"]);
  page.on("filechooser", counted);
  await ask();
  await click(page, "#saveChanges-save");
  assert.equal(
    await errorBox(page),
    'Matrix 1, row 1, column 1 holds "-", which is not a whole number, so nothing was saved.',
  );
  await closeBox(page);
  assert.equal(choosers, 0, "a save that failed opens no chooser");
  page.off("filechooser", counted);
});

test("a file dragged onto the page opens as a chosen one does, after the same question", async () => {
  const page = await freshPage();
  const path = join(folder, "lesson.brevanta");
  writeFileSync(path, lesson);
  const cdp = await site.context.newCDPSession(page);
  const drop = async () => {
    const data = { items: [], files: [path], dragOperationsMask: 1 };
    for (const type of ["dragEnter", "dragOver", "drop"])
      await cdp.send("Input.dispatchDragEvent", { type, x: 400, y: 300, data });
  };
  await fileHandedOver(page, drop);
  assert.equal(await lastAnnouncement(page), "Opened lesson.brevanta");
  assert.deepEqual(await work(page), lessonShown);
  assert.equal(page.url(), site.origin + "/", "the page stays");

  await type(page, ["8"]);
  await drop();
  await waitFor(page, { role: "alertdialog", name: "Save changes" });
  await click(page, "#saveChanges-cancel");
  assert.equal((await work(page)).m1[0][0], "8");
  await drop();
  await waitFor(page, { role: "alertdialog", name: "Save changes" });
  await click(page, "#saveChanges-discard");
  await announced(page, "Opened lesson.brevanta");
  assert.deepEqual(await work(page), lessonShown);
  await cdp.detach();
});

test("the work is kept: a reload and a browser restart bring back every text, the sizes and the file, as nothing to undo", async () => {
  let page = await freshPage();
  await open(page, "lesson.brevanta", lesson);
  await type(page, ["-"]);
  await click(page, "#cols2-edit");
  await type(page, ["End", "2"]);
  const shown = await work(page);
  assert.equal(shown.m1[0][0], "-");
  assert.deepEqual(shown.boxes, ["2", "3", "3", "2"]);

  for (const again of ["reload", "restart"]) {
    if (again === "restart") page = await site.restart();
    await site.load("/", { keepWork: true });
    assert.deepEqual(await work(page), shown, again);
    assert.equal(await lastAnnouncement(page), "", `${again}: nothing said`);
    assert.equal(findAll(await axTree(page), { role: "alertdialog" }).length, 0, again);
    await click(page, "#menuButton");
    const menu = await waitFor(page, { role: "menu" });
    assert.equal(find(menu, { role: "menuitem", name: /^Undo/ }).disabled, true, `${again}: the first state`);
    await type(page, ["Escape"]);
    // The changes are still not in lesson.brevanta.
    await page.keyboard.press("Control+o");
    await waitFor(page, { role: "alertdialog", name: "Save changes" });
    await type(page, ["Escape"]);
  }
  // Nothing but the work is kept: the language and the zoom are the
  // browser's.
  await site.load("/?lang=de", { keepWork: true });
  await type(page, ["7"]);
  assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), ["brevanta.work"]);
  assert.doesNotMatch(await page.evaluate(() => localStorage.getItem("brevanta.work")), /lang|zoom|"de"/);
});

test("kept work that cannot be read is reported once and dropped, nothing of it applied", async () => {
  const page = await freshPage();
  await page.evaluate(() =>
    localStorage.setItem(
      "brevanta.work",
      '{"version": 1, "matrix1": {"rows": 1, "columns": 1, "cells": [[77]]},\n"matrix2": {"rows": 12, "columns": 1, "cells": []}}',
    ),
  );
  // The box is modal: the window behind it is out of the tree until OK.
  await page.goto(site.origin + "/");
  assert.equal(
    await errorBox(page),
    "The matrices kept from the last visit cannot be read and have been dropped: line 2: matrix 2 has 12 rows, and a matrix has 1 to 9.",
  );
  await closeBox(page);
  assert.deepEqual(await work(page), samples);
  assert.equal(find(await axTree(page), { role: "textbox", name: "Matrix 1, row 1, column 1" }).focused, true);
  await site.load("/", { keepWork: true });
  assert.equal(findAll(await axTree(page), { role: "alertdialog" }).length, 0, "said once");
  assert.equal(await page.evaluate(() => localStorage.getItem("brevanta.work")), null, "dropped");
});

test("a browser that will not keep the work says so once, with its reason", async () => {
  const page = await site.context.newPage();
  try {
    await page.addInitScript(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      };
    });
    await page.goto(site.origin + "/");
    await waitFor(page, { role: "grid", name: "Result" });
    await type(page, ["7"]);
    assert.equal(
      await errorBox(page),
      "The matrices cannot be kept for the next visit: QuotaExceededError: The quota has been exceeded.",
    );
    await closeBox(page);
    await type(page, ["8"]);
    assert.equal(findAll(await axTree(page), { role: "alertdialog" }).length, 0, "said once");
    assert.equal((await work(page)).m1[0][0], "78");
  } finally {
    await page.close();
  }
});
