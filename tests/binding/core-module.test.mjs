// The core's module as the page loads it, run by Node:
//   node --disallow-code-generation-from-strings core-module.test.mjs <site folder> <brevanta-core.d.ts>
// Node refusing to make code from strings stands for the page's security
// policy without 'unsafe-eval'. Every failed check ends the run with an
// error, and Node with a status other than 0.
import assert from "node:assert/strict";
import { webcrypto } from "node:crypto";
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [site, declarations] = process.argv.slice(2);
// The core seeds a new task or sheet from the browser's
// crypto.getRandomValues; Node 18 has the same Web Crypto only as
// node:crypto's webcrypto, not as a global.
globalThis.crypto ??= webcrypto;
// The site serves the module as .js, which the browser takes for a module
// from the page's <script type="module">; Node 18 reads a .js file beside no
// package.json of "type": "module" as CommonJS, so the test loads a copy
// named .mjs, the same bytes.
const copy = mkdtempSync(join(tmpdir(), "brevanta-core-"));
copyFileSync(join(site, "brevanta-core.js"), join(copy, "brevanta-core.mjs"));
const { default: createBrevantaCore } = await import(pathToFileURL(join(copy, "brevanta-core.mjs")).href);
rmSync(copy, { recursive: true });
// Node cannot fetch the .wasm file by its path: the test hands it over.
const core = await createBrevantaCore({ wasmBinary: readFileSync(join(site, "brevanta-core.wasm")) });

// --- what the declaration file promises is there, and nothing else --------

const declared = readFileSync(declarations, "utf8");
function declaredMethods(interfaceName) {
    const body = declared.match(new RegExp(`export interface ${interfaceName} \\{([\\s\\S]*?)\\n\\}`));
    assert.ok(body, `brevanta-core.d.ts declares ${interfaceName}`);
    return new Set([...body[1].matchAll(/^ {4}(\w+)\(/gm)].map((m) => m[1]));
}
const coreMethods = declaredMethods("BrevantaCore");
const sessionMethods = declaredMethods("Session");
for (const name of coreMethods) assert.equal(typeof core[name], "function", `the module exports ${name}`);
// Each feature's section: an interface of its functions that BrevantaCore extends.
const features = [...declared.matchAll(/^export interface BrevantaCore extends (\w+) \{\}$/gm)].map((m) => m[1]);
assert.ok(features.includes("MenuModule"), "the menu's section is declared");
for (const feature of features)
    for (const name of declaredMethods(feature))
        assert.equal(typeof core[name], "function", `the module exports ${name} of ${feature}`);

const start = core.startSession();
assert.deepEqual(start.outcome, { error: "", errorName: "", errorCell: "", announcements: [] });
const session = start.session;
for (const name of sessionMethods) assert.equal(typeof session[name], "function", `a session has ${name}`);
// embind's own methods of every object it hands out, beside the declared ones.
const embindOwn = new Set(["constructor", "clone", "delete", "isDeleted", "deleteLater", "isAliasOf"]);
const offered = Object.getOwnPropertyNames(Object.getPrototypeOf(session)).filter((n) => !embindOwn.has(n));
for (const name of offered) assert.ok(sessionMethods.has(name), `brevanta-core.d.ts declares Session.${name}`);

// --- a product, a failure, a key -------------------------------------------

let outcome = session.butGoClick();
assert.deepEqual(outcome.announcements, ["Result 3 by 3 ready, 81 lines in the log"]);
assert.deepEqual(session.grid("m3").cells, [["25", "13", "14"], ["19", "6", "10"], ["20", "13", "9"]]);
assert.equal(session.logLines().length, 81);

assert.equal(session.setCellText("m1", 0, 0, "65536", "insertText").error, "");
assert.equal(session.setCellText("m2", 0, 0, "65536", "").error, "");
outcome = session.butGoClick();
assert.equal(outcome.error, "Integer overflow in 65536 x 65536.");
assert.equal(outcome.errorName, "Brevanta");

assert.deepEqual(session.keyPress("rows1", "x", false, false), { typed: true, kept: false, selectAll: true });
// A name the window does not have is no exception for the page either.
assert.equal(session.grid("m7"), null);
assert.notEqual(session.setBoxText("rows7", "1").error, "");

// --- practice ----------------------------------------------------------------

const practice = core.startPractice(session);
const practiceMethods = declaredMethods("Practice");
for (const name of practiceMethods) assert.equal(typeof practice[name], "function", `practice has ${name}`);
const practiceOffered = Object.getOwnPropertyNames(Object.getPrototypeOf(practice)).filter((n) => !embindOwn.has(n));
for (const name of practiceOffered) assert.ok(practiceMethods.has(name), `brevanta-core.d.ts declares Practice.${name}`);
assert.deepEqual(practice.openCode("22D6VY8Q").announcements, ["Task 22D6VY8Q opened."]);
assert.deepEqual(practice.grid("factor1").cells, [["-9", "5", "4"], ["5", "-7", "7"]]);
for (const [col, row, text] of [[0, 0, "-46"], [1, 0, "86"], [0, 1, "5"], [1, 1, "21"]])
    assert.equal(practice.setCellText(col, row, text).error, "");
assert.deepEqual(practice.check().announcements, ["3 of 4 cells right. Wrong: row 2, column 1. Score: 0 of 1 task solved."]);
assert.deepEqual(practice.grid("answer").marks, [["right", "right"], ["wrong", "right"]]);
assert.deepEqual(practice.grid("answer").notes[1], ["wrong", "right"]);
assert.equal(practice.view().showStepsEnabled, true);
assert.deepEqual(practice.keyPress("answer", "x", false, false), { typed: true, kept: false, selectAll: false });
assert.equal(practice.grid("nothing"), null);
assert.deepEqual(practice.showSteps().announcements, ["Result 2 by 2 ready, 36 lines in the log"]);
assert.equal(session.logLines()[session.log().selected].text, "Now at row 1, col 0");
const words = core.practiceWords();
assert.deepEqual(words.controls.newTask, { caption: "New task", before: "", key: "N", after: "ew task", name: "New task", description: "" });
assert.equal(words.controls.codeEntry.name, "Open a task code");
assert.deepEqual(words.ranges, ["0 to 9", "-9 to 9", "-99 to 99"]);
assert.equal(words.menuEntry, "Practice\u2026");
practice.delete();

// --- words and colours -------------------------------------------------------

assert.equal(core.windowWords("main").butGo.caption, "Do it!");
assert.equal(core.windowWords("main").m3.name, "Result");
assert.equal(core.windowWords("about").Label1.caption, "Brevanta 1.0");
assert.deepEqual(core.boxItems(), ["1", "2", "3", "4", "5", "6", "7", "8", "9"]);
const light = core.coloursFor("#f0f0f0", "#ffffff");
assert.equal(light.stat1, "#0000ff");
assert.equal(light.zilLine2, "#ff0000");
assert.deepEqual([light.rightFrame, light.rightTint, light.rightSign], ["#1e5c1e", "#d4eecc", "#1e5c1e"]);
assert.deepEqual([light.wrongFrame, light.wrongTint, light.wrongSign], ["#9c1c00", "#ffd8cc", "#9c1c00"]);
// On a dark page the frames lighten to stand out from the grid; the signs
// stay dark on their light tints.
const darkPage = core.coloursFor("#202020", "#181818");
assert.notEqual(darkPage.rightFrame, "#1e5c1e");
assert.equal(darkPage.rightSign, "#1e5c1e");
assert.notEqual(core.coloursFor("#202020", "#202020").stat1, "#0000ff");
assert.equal(core.coloursFor("blue", "#ffffff"), null);
assert.deepEqual(core.menuWords(), { caption: "Menu" });
// Copy and paste: the texts and outcomes, the session handed as an argument.
assert.equal(core.transferWords().pasteMatrix, "Paste matrix");
// (matrix 1 holds the practice task's first factor, from "Show the steps" above)
assert.equal(core.copyMatrix(session, "rows1").text, "-9\t5\t4\n5\t-7\t7\n");
assert.deepEqual(core.pasteMatrix(session, "m2", "1 2 3\n4 5 6\n7 8 9").announcements, ["Pasted 3 by 3 into matrix 2"]);
assert.equal(core.pasteTarget(session, "m3").error, "Paste matrix fills matrix 1 or matrix 2: move to one of them first.");
assert.equal(core.copyStepLog(session).outcome.error, "");
assert.equal(core.longestPasteText(), 16 * 1024 * 1024);
assert.equal(core.shortcutText("Control+Shift+c"), "Ctrl+Shift+C");

// --- the language ------------------------------------------------------------

assert.equal(core.pageLanguage("", ["fr-CA", "es-MX", "de"]), "es");
assert.equal(core.pageLanguage("de", ["es"]), "de");
assert.equal(core.pageLanguage("xx", []), "en");
assert.equal(core.catalogPath("en"), "");
// Bytes that are no catalog leave the page in English.
assert.equal(core.useLanguage("es", new Uint8Array([1, 2, 3])), false);
assert.equal(core.windowWords("main").butGo.caption, "Do it!");

const path = core.catalogPath("de");
assert.equal(path, "locale/de/LC_MESSAGES/brevanta.mo");
assert.equal(core.useLanguage("de", readFileSync(join(site, path))), true);
const german = core.windowWords("main");
assert.equal(german.butGo.caption, "Los!");
assert.equal(german.Memo1.name, "Rechenweg");
assert.equal(core.errorBox().caption, "Brevanta");
assert.deepEqual(core.menuWords(), { caption: "Menü" });
assert.equal(core.shortcutText("Control+Shift+C"), "Strg+Umschalt+C");
const germanPractice = core.practiceWords().controls;
assert.deepEqual([germanPractice.showSteps.before, germanPractice.showSteps.key, germanPractice.showSteps.after], ["", "R", "echenweg zeigen"]);
assert.deepEqual([germanPractice.openCode.before, germanPractice.openCode.key, germanPractice.openCode.after], ["Ö", "f", "fnen"]);
assert.equal(germanPractice.answer.name, "Dein Produkt");
const inGerman = core.startSession().session;
assert.match(inGerman.label("stat1"), /^Diese Zahlen sind gleich/);
assert.match(inGerman.butGoClick().announcements[0], /81/);
assert.equal(inGerman.logLines()[0].text, "Jetzt bei Zeile 0, Spalte 0");
inGerman.delete();

// --- the worksheet -----------------------------------------------------------

const sheetMethods = declaredMethods("SheetSession");
const sheetStart = core.startSheet(0x12345678, 0x9abcdef0);
assert.equal(sheetStart.outcome.error, "");
const sheet = sheetStart.sheet;
for (const name of sheetMethods) assert.equal(typeof sheet[name], "function", `a sheet has ${name}`);
for (const name of Object.getOwnPropertyNames(Object.getPrototypeOf(sheet)).filter((n) => !embindOwn.has(n)))
    assert.ok(sheetMethods.has(name), `brevanta-core.d.ts declares SheetSession.${name}`);
const view = sheet.view();
assert.equal(view.tasks.length, 10);
assert.equal(view.codeLine, `Arbeitsblattcode: ${view.code}`);
assert.equal(sheet.setChoices({ ...view.choices, tasks: 41 }).error, "Ein Arbeitsblatt hat 1 bis 40 Aufgaben, nicht 41.");
const quiz = sheet.quiz("7b");
assert.ok(quiz.bytes instanceof Uint8Array);
assert.match(new TextDecoder().decode(quiz.bytes), /^<\?xml version="1.0" encoding="UTF-8"\?>\n<quiz>/);
assert.equal(quiz.fileName, `Arbeitsblatt ${view.code}.xml`);
assert.equal(sheet.printed("7b").sheet.tasks[9].number, "10.");
const sheetWords = core.sheetWords();
assert.equal(sheetWords.controls.openSheetCode.caption, "Öffnen");
assert.deepEqual([sheetWords.controls.openSheetCode.before, sheetWords.controls.openSheetCode.key], ["Ö", "f"]);
assert.deepEqual(sheetWords.ranges, ["0 bis 9", "-9 bis 9", "-99 bis 99"]);
sheet.delete();
session.delete();

console.log("The core's module answers as brevanta-core.d.ts declares");
