// The page's side of the files test with the desktop program
// (DesktopFilesTest.py): the page in Debian's Chromium, driven with real
// keys, saves work to a file or opens one, and prints what it shows as
// JSON on one line: { "file": the saved file's path, "shown": shownWork }.
//
//   node page-files.mjs save FOLDER   the work below, saved with Ctrl+S into FOLDER
//   node page-files.mjs open FILE     FILE opened with Ctrl+O
//
// BREVANTA_SITE and BREVANTA_CHROMIUM as for the browser tests.

import { join } from "node:path";
import { axTree, click, fileHandedOver, lastAnnouncement, openSite, shownWork, type } from "./harness.mjs";

const [command, path] = process.argv.slice(2);
if (!["save", "open"].includes(command) || !path) {
  console.error("usage: node page-files.mjs save FOLDER | open FILE");
  process.exit(2);
}

const site = await openSite();
try {
  // File choosers are the script's from the start (files.test.mjs says why).
  site.page.on("filechooser", () => {});
  const page = await site.load("/");
  let file = path;
  if (command === "save") {
    // Matrix 1 of 2 rows, which hides the samples' third row but keeps
    // it; a negative number and two digits typed; matrix 2 of 4 columns,
    // its new column empty but for one cell.
    await click(page, "#rows1-edit");
    await type(page, ["End", "2"]);
    // A cell entered by a click on it, or by the arrow keys, has its whole
    // text selected.
    await click(page, `#m1 [aria-label="5, row 1, column 2"]`);
    await type(page, ["ArrowLeft", "-", "7", "ArrowRight", "1", "2"]);
    await click(page, "#cols2-edit");
    await type(page, ["End", "4"]);
    await click(page, `#m2 [aria-label="blank, row 1, column 4"]`);
    await type(page, ["3", "0"]);
    const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
    file = join(path, download.suggestedFilename());
    await download.saveAs(file);
  } else {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.keyboard.press("Control+o")]);
    await fileHandedOver(page, () => chooser.setFiles(path));
  }
  const said = await lastAnnouncement(page);
  console.log(JSON.stringify({ file, said, shown: shownWork(await axTree(page)) }));
} finally {
  await site.close();
}
