// What the page asks of the core: its fields, its handlers and its words.
// Every number, line, verdict, message and sentence comes from here, and
// so does the judgement of every typed key; the page lays them out and
// forwards input. Implemented over the WebAssembly module in
// connect-core.ts.

import type { ProgramColours, Rgb } from "./colours.js";

export type GridId = "m1" | "m2" | "m3";
export type BoxId = "rows1" | "cols1" | "rows2" | "cols2";
export type LabelId = "r1" | "c1" | "r2" | "c2" | "stat1" | "stat2";

// Cells of a grid that the selected log line is about: one cell, a whole
// row (col -1) or a whole column (row -1).
export interface CellMark {
  col: number;
  row: number;
}

export interface GridState {
  cols: number;
  rows: number;
  col: number; // the current cell
  row: number;
  cells: string[][]; // [row][col]
  cellNames: string[][]; // what a screen reader reads of each cell
  editorName: string; // the edit field on the current cell, "" for none
  mark: CellMark | null;
}

export interface BoxState {
  text: string;
  wholeTextSelected: boolean;
}

export interface LogState {
  version: number; // changes whenever the lines do
  count: number;
  selected: number; // -1 for none
  fontName: string;
}

export interface LogLine {
  text: string;
  name: string; // as a screen reader reads it
  description: string; // the cells it is about
}

// What the key filter made of a key: whether it types a character at all,
// whether that goes through, and whether a box selected its whole text.
export interface KeyVerdict {
  typed: boolean;
  kept: boolean;
  selectAll: boolean;
}

// What came of a handler: the failure as the error box reports it (""
// when none), and the sentences a screen reader is to hear.
export interface Outcome {
  error: string;
  errorName: string;
  announcements: string[];
}

export interface AboutTexts {
  caption: string;
  name: string;
  purpose: string;
  author: string;
  date: string;
  ok: string;
  iconName: string;
  description: string; // the whole window, read as it opens
  descriptions: { name: string; purpose: string; author: string; date: string; ok: string };
}

export interface ErrorBoxTexts {
  caption: string;
  ok: string;
  iconName: string;
  unexpected: string; // said of a failure that brought no message
}

// A control's words: its caption or accessible name and its description.
export interface ControlWords {
  text: string;
  description: string;
}

export interface Core {
  // The language the core speaks, a BCP 47 code for <html lang>.
  readonly language: string;
  title(): string;
  // By the control's name in the window ("butGo", "m1", "Label10", ...).
  controlWords(control: string): ControlWords;
  about(): AboutTexts;
  errorBox(): ErrorBoxTexts;
  coloursFor(window: Rgb, field: Rgb): ProgramColours;

  grid(id: GridId): GridState;
  box(id: BoxId): BoxState;
  boxItems(): readonly string[];
  boxMaxLength(): number;
  label(id: LabelId): string;
  goEnabled(): boolean;
  log(): LogState;
  logLines(): LogLine[];

  // A key pressed in a control: KeyboardEvent.key, and whether Ctrl (not
  // as part of AltGr) or the Command/Windows key is held.
  keyPress(control: GridId | BoxId, key: string, ctrl: boolean, meta: boolean): KeyVerdict;

  setCurrentCell(id: GridId, col: number, row: number): Outcome;
  setCellText(id: GridId, col: number, row: number, text: string): Outcome;
  setBoxText(id: BoxId, text: string): Outcome;
  butGoClick(): Outcome;
  copyToMatrix(matrix: 1 | 2): Outcome;
  memo1DblClick(): Outcome;
  selectLogLine(index: number): Outcome;
}
