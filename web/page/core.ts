// What the page asks of the core: its fields, its handlers and its words.
// Every number, line, verdict, message and sentence comes from here, and
// so does the judgement of every typed key; the page lays them out and
// forwards input. Implemented over the WebAssembly module in
// connect-core.ts.

import type { ProgramColours, Rgb } from "./colours.js";
import type {
  BoxName,
  BoxView,
  CellMark,
  GridName,
  GridView,
  KeyVerdict,
  LabelName,
  LogLine,
  LogView,
  MainWindowWords,
  Outcome,
  BrevantaCore,
  Session,
} from "./brevanta-core.js";

// The module's own shapes, under the names the page knows them by.
export type { CellMark, KeyVerdict, LogLine, Outcome };
export type GridId = GridName;
export type BoxId = BoxName;
export type LabelId = LabelName;
export type GridState = GridView;
export type BoxState = BoxView;
export type LogState = LogView;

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


export interface Core {
  // The language the core speaks, a BCP 47 code for <html lang>.
  readonly language: string;
  // The module and the workbench's session, for the features' own modules
  // (copy and paste, practice, ...), which call the module's functions of
  // their feature as brevanta-core.d.ts declares them in its section.
  readonly module: BrevantaCore;
  readonly session: Session;
  // The main window's controls' words by the control's name: "Form1"
  // (the title), "butGo", "m1", "Label10", ...
  windowWords(): MainWindowWords;
  about(): AboutTexts;
  errorBox(): ErrorBoxTexts;
  coloursFor(window: Rgb, field: Rgb): ProgramColours | null;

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
  setCellText(id: "m1" | "m2", col: number, row: number, text: string): Outcome;
  setBoxText(id: BoxId, text: string): Outcome;
  butGoClick(): Outcome;
  copyToMatrix(matrix: 1 | 2): Outcome;
  memo1DblClick(): Outcome;
  selectLogLine(index: number): Outcome;
}
