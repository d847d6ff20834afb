// Task codes across the two front ends: a code the desktop's core makes
// opens the same task in the page, and a code the page makes opens the same
// task in the desktop's core. The desktop's side is practice_task, built
// natively from the desktop program's own core library (the native build's
// tests/binding/practice_task, named by BREVANTA_PRACTICE_TASK); the page's
// is the page itself, in Chromium, through its accessibility tree.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, test } from "node:test";
import { axTree, click, find, focused, gridRows, lastAnnouncement, openSite, textOf, type, waitFor } from "./harness.mjs";

const desktopTool = process.env.BREVANTA_PRACTICE_TASK;
const desktop = (...args) => JSON.parse(execFileSync(desktopTool, args, { encoding: "utf8" }));

let session;
let page;
before(async () => {
  assert.ok(desktopTool, "BREVANTA_PRACTICE_TASK names the desktop's practice_task");
  session = await openSite({ viewport: { width: 1400, height: 800 } });
  page = await session.load();
  await click(page, "#menuButton");
  for (let i = 0; i < 30 && focused(await axTree(page))?.name !== "Practice…"; ++i) await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await waitFor(page, { role: "region", name: "Practice" });
});
after(async () => {
  await session?.close();
});

const values = (rows) => rows.map((cells) => cells.map((cell) => cell.name.split(",")[0]));

// The task on show in the page: its code, sizes and range, and factors.
async function pageTask() {
  const panel = find(await axTree(page), { role: "region", name: "Practice" });
  const box = (name) => find(panel, { role: "combobox", name }).value;
  return {
    code: /Task code: ([2-9A-Z]{8})/.exec(textOf(panel))[1],
    sizes: [box("Rows of matrix 1"), box("Columns of matrix 1, rows of matrix 2"), box("Columns of matrix 2")].map(Number),
    range: box("Entries"),
    factor1: values(gridRows(panel, "Matrix 1")),
    factor2: values(gridRows(panel, "Matrix 2")),
  };
}

const rangeNames = ["0 to 9", "-9 to 9", "-99 to 99"];

test("a code the desktop makes opens the same task in the page", async () => {
  for (const [rows1, inner, cols2, range] of [[3, 4, 2, 2], [1, 9, 1, 1], [9, 1, 9, 0]]) {
    const made = desktop("--new", String(rows1), String(inner), String(cols2), String(range));
    await click(page, "#codeEntry");
    await type(page, [...made.code, "Enter"]);
    assert.equal(await lastAnnouncement(page), `Task ${made.code} opened.`);
    assert.deepEqual(await pageTask(), {
      code: made.code,
      sizes: [rows1, inner, cols2],
      range: rangeNames[range],
      factor1: made.factor1,
      factor2: made.factor2,
    });
  }
});

test("a code the page makes opens the same task in the desktop, and a refused code is refused alike", async () => {
  // 2 x 5 times 5 x 3, -99 to 99: the boxes chosen by typing their items.
  await page.keyboard.press("Alt+r");
  await type(page, ["2", "Tab", "5", "Tab", "3", "Tab", "End"]);
  await click(page, "#newTask");
  const shown = await pageTask();
  assert.deepEqual([shown.sizes, shown.range], [[2, 5, 3], "-99 to 99"]);
  const opened = desktop(shown.code);
  assert.deepEqual(
    { code: opened.code, sizes: [opened.rows1, opened.inner, opened.cols2], range: rangeNames[opened.range], factor1: opened.factor1, factor2: opened.factor2 },
    shown,
  );

  // Two different characters swapped: both sides say the same.
  const at = [...shown.code].findIndex((ch, i) => ch !== shown.code[i + 1]);
  const swapped = shown.code.slice(0, at) + shown.code[at + 1] + shown.code[at] + shown.code.slice(at + 2);
  assert.notEqual(swapped, shown.code);
  await click(page, "#codeEntry");
  await type(page, [...swapped, "Enter"]);
  assert.equal(await lastAnnouncement(page), `${desktop(swapped).refusal}.`);
});
