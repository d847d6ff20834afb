// What the core's WebAssembly module exports to the page: brevanta-core.js
// and brevanta-core.wasm, built by `cmake --build build-web --target
// brevanta_core` into build-web/site/ (web/binding/ is its source).
//
// brevanta-core.js is an ES module; its default export makes the module:
//
//   import createBrevantaCore from "./brevanta-core.js";
//   const core = await createBrevantaCore();
//
// The .wasm file is fetched from beside the .js file (import.meta.url).
//
// Every text below comes from the core, in the language chosen with
// useLanguage: captions, accessible names, cell names, log lines, verdicts,
// error messages, announcements. The page writes none of them itself.
//
// No call throws for anything the core does: a failure of a handler comes
// back in its Outcome, as the desktop's error box would show it. What can
// still reach the page as a JavaScript exception is a fault of WebAssembly
// itself (a WebAssembly.RuntimeError: a trap, an abort, memory exhausted
// while growing); the page catches those around every call and reports
// them.
//
// Everything returned is a plain JavaScript value (objects, arrays,
// strings): nothing to free, except the Session itself, which lives as long
// as the page.
//
// State of this file: every function below works.

/** The name of an input matrix the user edits. */
export type InputGridName = "m1" | "m2";
/** The name of a grid: the two factors and the result. */
export type GridName = InputGridName | "m3";
/** The name of a dimension box. */
export type BoxName = "rows1" | "cols1" | "rows2" | "cols2";
/** The name of a dimension label or status line. */
export type LabelName = "r1" | "c1" | "r2" | "c2" | "stat1" | "stat2";
/** A control that takes typed characters through the key filters. */
export type KeyControlName = GridName | BoxName;

/** What came of a call into the workbench. */
export interface Outcome {
    /**
     * The error box's text, as the core words it (the failure's message
     * with the error report's full stop), or "" when the call went through.
     * Shown as plain text, never as markup.
     */
    error: string;
    /**
     * The error box's accessible name: its caption (errorBox().caption), and the
     * cell the failure is about when there is one ("Brevanta, Matrix 1, row
     * 1, column 1"). "" when the call went through.
     */
    errorName: string;
    /** The cell the failure is about in words ("Matrix 1, row 1, column 1"), or "". */
    errorCell: string;
    /**
     * Sentences for the live region, in order, said even when the call then
     * failed: the verdict when it flipped, what "Do it!" made ("Result 3 by
     * 3 ready, 81 lines in the log").
     */
    announcements: string[];
}

/** What the key filter made of a key the user pressed. */
export interface KeyVerdict {
    /** The key types a character. When false, the key is not the filter's: let it do what it does (arrows, Tab, Delete, ...). */
    typed: boolean;
    /** The character goes through. When typed and not kept, prevent the key's default action. */
    kept: boolean;
    /** The control is a dimension box whose whole text the filter selected: select the box's text before the character goes in, so that a kept digit replaces it. */
    selectAll: boolean;
}

/** Cells a selected log line is about: one cell, or a whole row (col -1) or column (row -1). */
export interface CellMark {
    col: number;
    row: number;
}

/** A grid as it stands. */
export interface GridView {
    /** The visible extent, each at least 1. */
    cols: number;
    rows: number;
    /** The current cell (selected; in m1 and m2 the one being edited), always inside the extent. */
    col: number;
    row: number;
    /** The texts of the visible cells, cells[row][col]. */
    cells: string[][];
    /** What a screen reader reads of each visible cell, cellNames[row][col]: "5, row 2, column 3", "blank, row 1, column 1". */
    cellNames: string[][];
    /** The accessible name of the in-place editor on the current cell ("Matrix 1, row 2, column 1"); "" for m3, which has no editor. */
    editorName: string;
    /** The cells the selected log line is about, to be drawn marked; null when no line is selected. */
    mark: CellMark | null;
}

export interface BoxView {
    /** The box's text: one character or none. Its list holds "1" to "9". */
    text: string;
    /** The filter has selected the box's whole text (the next digit replaces it). */
    wholeTextSelected: boolean;
}

export interface LogView {
    /** Grows whenever the lines change: re-read logLines() only when it differs from the last one read. */
    version: number;
    count: number;
    /** The selected line, -1 for none. */
    selected: number;
    /** "MS Sans Serif" or "Courier New": the log's font, switched by Memo1DblClick(). */
    fontName: string;
}

export interface LogLine {
    /** The line as shown. */
    text: string;
    /** The line as a screen reader reads it (the option's accessible name): the row of stars as "Separator". */
    name: string;
    /** The cells the line is about, counted from 1 (the option's accessible description). */
    description: string;
}

/** The main window's workbench, driven by the page. Re-read what may have changed after each call. */
export interface Session {
    /** "Do it!": m1 times m2 into m3, every step logged. Does nothing while butGoEnabled() is false. */
    butGoClick(): Outcome;
    /** "Copy to Matrix 1". */
    Button1Click(): Outcome;
    /** "Copy to Matrix 2". */
    Button2Click(): Outcome;
    /** A double click on the log, or Enter in it: switches its font. */
    Memo1DblClick(): Outcome;

    /** A dimension box now shows `text` (typed, deleted or chosen from its list); its handler runs. A text that is not a number is reported and changes nothing else; the box keeps it. */
    setBoxText(box: BoxName, text: string): Outcome;
    /**
     * The user changed the text of a visible cell of m1 or m2 (every keystroke): `inputType` as the input
     * event gives it ("insertText", "deleteByCut", "insertFromPaste", ...; "" for none), which names the
     * step Undo takes back: typing, a cut, a paste or a drop.
     */
    setCellText(grid: InputGridName, col: number, row: number, text: string, inputType: string): Outcome;
    /** The user moved a grid's current cell; clamped into the extent. */
    setCurrentCell(grid: GridName, col: number, row: number): Outcome;
    /** The user selected a log line (-1: none); the grids' marks follow. */
    selectLogLine(index: number): Outcome;

    /**
     * A key pressed in a control, before it acts on it: `key` as
     * KeyboardEvent.key gives it ("7", "a", "Backspace", "ArrowLeft"), or the
     * text an input event inserts; `ctrl` and `meta` the modifiers held.
     * null only when the core has no memory left to answer: drop the key.
     */
    keyPress(control: KeyControlName, key: string, ctrl: boolean, meta: boolean): KeyVerdict | null;

    grid(name: GridName): GridView;
    box(name: BoxName): BoxView;
    label(name: LabelName): string;
    butGoEnabled(): boolean;
    log(): LogView;
    logLines(): LogLine[];

    /** Frees the session (the page never needs to). */
    delete(): void;
}

/** What a control shows and what a screen reader hears of it; "" where it has none of a kind. */
export interface ControlWords {
    /** The text it shows (a button's, a label's, a window's title). */
    caption: string;
    /** Its accessible name where the caption does not say it (grids, boxes, the log, the panel, its brackets). Otherwise the caption is the name. */
    name: string;
    description: string;
}

/** The main window's controls by name: Form1 (the title), Label1, stat1, stat2, Label10 to Label13, label2, Label3, m1, m2, Panel1, ZilLine2, r1, c1, r2, c2, ZilLine1, Label6, Label7, rows1, cols1, rows2, cols2, m3, butGo, Button1, Button2, Button3, Memo1, Button4. */
export type MainWindowWords = Record<string, ControlWords>;
/** The About window's: Form2 (the title), Image1, Label1, Label2, Label3, Button1, Label4. */
export type AboutWindowWords = Record<string, ControlWords>;

export interface Language {
    /** "en", "de", "es" */
    code: string;
    /** The language's own name: "Deutsch". */
    name: string;
}

export interface SessionStart {
    /** null only when the core could not start (out of memory); outcome says why. */
    session: Session | null;
    outcome: Outcome;
}

export interface BrevantaCore {
    /** The workbench at start-up, sample matrices in place. Choose the language first: the status lines start in it. */
    startSession(): SessionStart;

    /** The languages the program has, English first. */
    languages(): Language[];
    /** The page's language: `requested` (?lang=, "" for none) if the program has it, else the first of `preferred` (navigator.languages) it has, else "en". */
    pageLanguage(requested: string, preferred: readonly string[]): string;
    /** Where the site keeps the catalog of a language, relative to index.html ("locale/de/LC_MESSAGES/brevanta.mo"); "" for English, which needs none. */
    catalogPath(code: string): string;
    /** Speak `code` from here on, with the catalog's bytes as fetched from catalogPath(code) (anything for English). false, and English, when the catalog cannot be read. */
    useLanguage(code: string, catalog: Uint8Array | ArrayBuffer): boolean;

    /** The captions, accessible names and descriptions of a window's controls, in the language in use. */
    windowWords(window: "main"): MainWindowWords;
    windowWords(window: "about"): AboutWindowWords;
    /** The About window read whole, as its dialog's accessible description. */
    aboutText(): string;
    /** The error box's words, in the language in use. */
    errorBox(): ErrorBoxWords;

    /** A dimension box's drop-down list: "1" to "9", in that order. */
    boxItems(): string[];
    /** The most characters a dimension box holds: 1. */
    boxMaxLength(): number;

    /**
     * The program's own colours for the page's real colours, both "#rrggbb":
     * `window` the window's background, `field` the grids' background. On a
     * light window the designed blue and red; on a dark one lighter variants
     * that keep 4.5 : 1 (status lines) and 3 : 1 (brackets) against the
     * window, and a mark frame of 3 : 1 against the field. null for a colour
     * not written "#rrggbb".
     */
    coloursFor(window: string, field: string): ProgramColours | null;
}

export interface ErrorBoxWords {
    /** The box's title: the application's title, "Brevanta". */
    caption: string;
    /** Its one button: "OK". */
    ok: string;
    /** The accessible name of its stop icon: "Error". */
    iconName: string;
    /** The box's text for a failure that brought no words of its own (a WebAssembly trap the page caught): "Unexpected failure." */
    unexpected: string;
}

/** The program's own colours, each "#rrggbb". */
export interface ProgramColours {
    /** stat1's text, blue. */
    stat1: string;
    /** stat2's text, red. */
    stat2: string;
    /** The blue bracket (inner dimensions). */
    zilLine1: string;
    /** The red bracket (outer dimensions). */
    zilLine2: string;
    /** The frame inside a cell the selected log line is about. */
    markFrame: string;
    /** The tint behind a marked cell's text, and that text's colour. */
    markTint: string;
    markText: string;
    /**
     * A practice check's cells: the frame, the tint and the sign (tick or
     * cross) of a right one, of a wrong one. The text and the sign stand on
     * the tint: the text in markText, the sign in its designed dark colour;
     * the frame borders the grid too and stands out from a dark one.
     */
    rightFrame: string;
    rightTint: string;
    rightSign: string;
    wrongFrame: string;
    wrongTint: string;
    wrongSign: string;
}

// --- The menu (web/binding/MenuBinding.cpp) ---------------------------------
//
// Each feature declares its functions in a section of its own like this
// one: an interface <Feature>Module of the module's functions, merged into
// BrevantaCore by `export interface BrevantaCore extends <Feature>Module {}`.
// The core_module test checks that every function of every such interface
// is exported.

/** The words of the page's menu, in the language in use. */
export interface MenuWords {
    /** The menu button's caption and the menu's accessible name: "Menu". */
    caption: string;
}

export interface MenuModule {
    /** null only when the core has no memory left to answer. */
    menuWords(): MenuWords | null;
    /**
     * A shortcut as the menu shows it, as the desktop's menus write it, in
     * the language in use: "Control+Shift+C" (aria-keyshortcuts' way: the
     * modifiers Control, Shift, Alt, Meta, then KeyboardEvent.key) gives
     * "Ctrl+Shift+C", in German "Strg+Umschalt+C".
     */
    shortcutText(keys: string): string;
}
export interface BrevantaCore extends MenuModule {}

// --- Undo and redo; files and the work kept between visits -----------------

/** The workbench's one history, over the page's session (startHistory). */
export interface HistorySession {
    /**
     * Takes back the last step of the user's (typing in a cell, a box, Copy to Matrix 1 and 2, Paste matrix,
     * Open, Show the steps): the cells and boxes come back through their handlers. Its announcement is one
     * sentence, with the verdict when it flipped ("Undid Paste matrix"). With nothing to undo, nothing happens
     * and nothing is said.
     */
    undo(): Outcome;
    /** Does the step last undone again ("Redid Paste matrix"). */
    redo(): Outcome;
    /** The menu's captions, naming the step: "Undo Paste matrix"; "Undo" when there is none. */
    undoCaption(): string;
    redoCaption(): string;
    canUndo(): boolean;
    canRedo(): boolean;
    delete(): void;
}

/** What Save hands the browser to download. */
export interface SavedFile {
    /** "Saved lesson.brevanta", or the error when a cell holds no whole number (nothing saved). */
    outcome: Outcome;
    /** The file's name: the file on show's, or the desktop's name for new work, "Matrices.brevanta"; "" on failure. */
    name: string;
    /** The Brevanta file's text (UTF-8 JSON), as the desktop writes it; "" on failure. */
    text: string;
}

/** Brevanta files and the kept work, over the page's session and its history (startFiles). */
export interface FilesSession {
    /** Before a chosen file is read: an error when it is too large to be a Brevanta file. */
    mayOpen(name: string, size: number): Outcome;
    /**
     * The chosen file's bytes: its work in place of the matrices and boxes, as one step Undo takes back, its
     * file on show ("Opened lesson.brevanta"). Anything else changes nothing and says what is wrong and where.
     */
    open(name: string, bytes: Uint8Array | ArrayBuffer): Outcome;
    /** The browser could not read the chosen file: the error, with the browser's reason. */
    readFailed(name: string, reason: string): Outcome;
    /** The work on show as a Brevanta file; from now on the work is that file's. */
    save(): SavedFile;
    /** Asked (Save, Discard, Cancel) before the work on show gives way, while it has changes not in its file; "" when there is nothing to ask. */
    unsavedQuestion(): string;
    /** The work on show as the browser keeps it for the next visit; null only when the core has no memory left. */
    kept(): string | null;
    /**
     * The work kept at the last visit, put in place as the work the page starts with (nothing to undo), its
     * file on show. Kept work that cannot be read changes nothing, and the error says so: drop it.
     */
    resume(text: string): Outcome;
    /** The browser refused to keep the work: the error, with the browser's reason. */
    notKept(reason: string): Outcome;
    delete(): void;
}

/** The words of Open, Save and the question before unsaved work gives way. */
export interface FilesWords {
    /** "Open…", "Save…": the menu's entries. */
    openEntry: string;
    saveEntry: string;
    /** The question's title, "Save changes", and its buttons. */
    saveChangesTitle: string;
    save: string;
    discard: string;
    cancel: string;
    /** ".brevanta", the files' suffix, for the file chooser. */
    suffix: string;
}

export interface FilesModule {
    /** The history of the session's workbench, empty; null only when the core has no memory left. */
    startHistory(session: Session): HistorySession | null;
    /**
     * The files of the session's workbench. `onWorkChanged` is called whenever the work may have changed (a
     * step of the user's ended, an undo or a redo): it must not call into the core, which is still at work.
     */
    startFiles(session: Session, history: HistorySession, onWorkChanged: () => void): FilesSession | null;
    filesWords(): FilesWords | null;
}
export interface BrevantaCore extends FilesModule {}

// --- Copy and paste (web/binding/TransferBinding.cpp) ------------------------
//
// `place` is where the page's menu was asked for, by the control's name: a
// box stands for its matrix ("rows2": matrix 2), the log, the panel and the
// window ("Memo1", "Panel1", "window") for the result, as on the desktop.

/** The menu entries of copy and paste, in the language in use. */
export interface TransferWords {
    copyMatrix: string;
    pasteMatrix: string;
    copyProductText: string;
    copyProductLatex: string;
    copyProductMarkdown: string;
    copyStepLog: string;
}

/** What goes to the clipboard; nothing when outcome.error is set. */
export interface ClipboardCopy {
    outcome: Outcome;
    /** Plain text: tab-separated rows, the product as text, LaTeX or Markdown, the log's lines. */
    text: string;
    /** The same as an HTML table (Copy matrix); "" for the others. */
    html: string;
    /** Said once the clipboard holds it: "Copied matrix 1, 3 by 3". */
    announcement: string;
}

export interface TransferModule {
    /** null only when the core has no memory left. */
    transferWords(): TransferWords | null;
    /** The longest clipboard text Paste matrix reads, in bytes of UTF-8 (16 MB): a longer one is refused unread, so the page may hand over only its first longestPasteText() + 1 characters. */
    longestPasteText(): number;
    /** Copy matrix: the matrix of `place` as it shows (a result grid before any product too). */
    copyMatrix(session: Session, place: string): ClipboardCopy;
    /** Copy product as text, LaTeX or Markdown; refused while the result is not the product of the matrices on show. */
    copyProduct(session: Session, format: "text" | "latex" | "markdown"): ClipboardCopy;
    /** Copy step log; refused while the log is empty. */
    copyStepLog(session: Session): ClipboardCopy;
    /** Paste matrix's refusal at `place` (the result: "Paste matrix fills matrix 1 or matrix 2: ..."), or an outcome without error where it can act: asked before the clipboard is read. */
    pasteTarget(session: Session, place: string): Outcome;
    /** Paste matrix: `text` into the matrix of `place`, one undoable step, its boxes set as if chosen. A text that is no matrix changes nothing; the error names the row and column and any character that does not show. Announces the verdict if it flipped, then "Pasted 2 by 4 into matrix 2". */
    pasteMatrix(session: Session, place: string, text: string): Outcome;
    /** The error box's outcome where the browser kept its clipboard from the page: `reading` or writing, `reason` the browser's message ("" for none), `pasteKeys` Paste matrix's keys as the menu has them ("Control+Shift+V"), named in the message as the way left. */
    clipboardRefused(session: Session, reading: boolean, reason: string, pasteKeys: string): Outcome;
}
export interface BrevantaCore extends TransferModule {}
// --- Practice (web/binding/PracticeBinding.cpp) -----------------------------

/** A control of the practice window, in the language in use. */
export interface PracticeControlWords {
    /** What it shows, without the mnemonic's mark: "New task". A control that a label introduces (a box, the code entry, a grid) shows it in that label: "Rows of matrix 1:". */
    caption: string;
    /** The caption taken apart at its mnemonic, the character Alt takes the focus to: "" + "N" + "ew task". `key` is "" for none; `before` then holds it all. */
    before: string;
    key: string;
    after: string;
    /** Its accessible name: the caption where that says it plainly, else its own ("Open a task code" for "Open a code:"). */
    name: string;
    description: string;
}

/** The practice window's words. */
export interface PracticeWords {
    /** By control: PracticeWindow (the title), taskBox, taskRows1, taskInner, taskCols2, taskRange, newTask, codeEntry, openCode, factor1, times ("x"), factor2, equals ("="), answer, check, showSteps, worksheet. */
    controls: Record<string, PracticeControlWords>;
    /** The items of the range box, in the order of a task's range index: "0 to 9", "-9 to 9", "-99 to 99". */
    ranges: string[];
    /** What the empty code entry shows: "8 characters". */
    codeEntryHint: string;
    /** The main window's menu entry: "Practice…". */
    menuEntry: string;
}

/** The practice window beside its grids. */
export interface PracticeView {
    /** Grows whenever another task is in the grids: set the boxes to the task's sizes and range then, and only then. */
    task: number;
    rows1: number;
    inner: number;
    cols2: number;
    /** The index of the task's range in PracticeWords.ranges. */
    range: number;
    /** "22D6VY8Q" */
    code: string;
    /** "Task code: 22D6VY8Q" */
    codeLine: string;
    /** Why the code typed last opens no task, "" when it opened one. */
    codeMessage: string;
    /** The last check of this task: "3 of 4 cells right", "" before one. */
    verdict: string;
    /** "Wrong: row 2, column 1.", "" when none. */
    wrongCells: string;
    /** "Score: 0 of 1 task solved" */
    score: string;
    /** "Show the steps" has a wrong cell to show. */
    showStepsEnabled: boolean;
}

/** A grid of the practice window: "factor1", "factor2" or "answer" (the student's product). */
export type PracticeGridName = "factor1" | "factor2" | "answer";

/** A practice grid as it stands; for the product, what the last check said of each cell until it changed. */
export interface PracticeGridView extends GridView {
    /** How a cell is drawn: "right", "wrong" or "" for a cell not checked. marks[row][col]. */
    marks: ("right" | "wrong" | "")[][];
    /** The verdict in words, said with the cell: "right", "wrong: empty", ...; "" for a cell not checked. */
    notes: string[][];
}

/** Practice over the page's workbench: the calls of the practice window. Re-read view() and the grids after each. */
export interface Practice {
    /** "New task" with the sizes chosen (1 to 9) and the range's index. */
    newTask(rows1: number, inner: number, cols2: number, range: number): Outcome;
    /** "Open a code". A code that opens no task is said (announcements) and shown (view().codeMessage); the task stays. */
    openCode(code: string): Outcome;
    /** "Check": the verdict, the wrong cells and the score are said. */
    check(): Outcome;
    /** "Show the steps": the task into the main window (one step of its history), "Do it!", and the line that starts the first wrong cell selected. Re-read the main window. */
    showSteps(): Outcome;
    /** The student changed the text of a visible cell of the product (every keystroke). */
    setCellText(col: number, row: number, text: string): Outcome;
    /** The student moved a grid's current cell; clamped into its extent. */
    setCurrentCell(grid: PracticeGridName, col: number, row: number): Outcome;
    /** A key pressed in a grid, as Session.keyPress takes it: the product takes what the main window's matrices take, the factors nothing. null when the core has no memory left. */
    keyPress(grid: PracticeGridName, key: string, ctrl: boolean, meta: boolean): KeyVerdict | null;
    view(): PracticeView;
    grid(name: PracticeGridName): PracticeGridView;
    /** Frees it (the page never needs to). */
    delete(): void;
}

export interface PracticeModule {
    /** null only when the core has no memory left to answer. */
    practiceWords(): PracticeWords | null;
    /** Practice over `session`'s workbench, with a new 3 by 3 times 3 by 3 task of digits; null only when the core has no memory left. */
    startPractice(session: Session): Practice | null;
}
export interface BrevantaCore extends PracticeModule {}

// --- Worksheets ----------------------------------------------------------------
// The worksheet dialog: a sheet of tasks for a class, its code, its quiz for
// Moodle and what its printed pages hold (web/binding/SheetBinding.cpp).

/** What a sheet is made of, as the dialog's controls choose it. */
export interface SheetChoices {
    /** The number of tasks, limits.minTasks to limits.maxTasks. */
    tasks: number;
    /** Each task with sizes of its own; rows1, inner and cols2 then do not count. */
    mixed: boolean;
    /** Rows of matrix 1, its columns (the rows of matrix 2), columns of matrix 2: each 1 to limits.maxSize. */
    rows1: number;
    inner: number;
    cols2: number;
    /** The range of the entries, an index into SheetWords.ranges. */
    range: number;
    answerKey: boolean;
}

/** The sheet on show. */
export interface SheetView {
    choices: SheetChoices;
    /** "7KX2M9PQ4R" */
    code: string;
    /** "Sheet code: 7KX2M9PQ4R", as the dialog shows it. */
    codeLine: string;
    /** The task list's entries: "Task 3: 2 by 3 times 3 by 2, code 22D6VY8Q". */
    tasks: string[];
    /** Each task's own code, which opens it in practice. */
    taskCodes: string[];
}

export interface SheetCodeOutcome {
    /** Why the code opens no sheet, shown beside its box ("" when it opened one); the sheet on show stays. */
    refusal: string;
    outcome: Outcome;
}

export interface QuizDownload {
    /** The quiz file, byte for byte the desktop's for the same sheet, title and language. */
    bytes: Uint8Array<ArrayBuffer>;
    /** The name it is offered under: "Worksheet 7KX2M9PQ4R.xml". */
    fileName: string;
    /** Said once the file is handed to the browser. */
    outcome: Outcome;
}

/** A matrix as printed: its entries by row; "" is a blank cell to fill in by hand. */
export interface PrintedMatrix {
    rows: number;
    cols: number;
    entries: string[][];
    /** Each column at least as wide as this text ("" for no more than its entries). */
    room: string;
}

/** A task ("7.", "Task code: 22D6VY8Q", factor, factor, blank grid) or its product in the key (one matrix). */
export interface PrintedTask {
    number: string;
    code: string;
    matrices: PrintedMatrix[];
}

export interface PrintedSheet {
    title: string;
    /** At the top of every task page. */
    nameLine: string;
    tasks: PrintedTask[];
    /** "" and no key when the sheet has none. */
    keyHeading: string;
    key: PrintedTask[];
    /** At the foot of every page. */
    codeLine: string;
    /** The signs between a task's matrices: "×" and "=". */
    times: string;
    equals: string;
    /** The name the browser is to offer its PDF of the sheet under: "Worksheet 7KX2M9PQ4R". */
    documentName: string;
}

export interface PrintedOutcome {
    /** Absent when the title cannot be printed (outcome says why). */
    sheet?: PrintedSheet;
    outcome: Outcome;
}

/** The worksheet dialog's sheet. No call throws; re-read view() after each. */
export interface SheetSession {
    /** The sheet on show; only an outcome when the core has no memory left. */
    view(): SheetView;
    /** The sheet of new choices, with the same seed (the same choices give the same sheet back). */
    setChoices(choices: SheetChoices): Outcome;
    /** "New sheet": other tasks for the same choices; the entropy as two 32-bit halves. */
    newSheet(entropyHigh: number, entropyLow: number): Outcome;
    /** "Open a sheet code": the sheet of a typed code and its choices, or why not. */
    openCode(typed: string): SheetCodeOutcome;
    /** Why the title box cannot hold `typed` ("" when it can). */
    titleRefusal(typed: string): string;
    /** The Moodle quiz under the title as typed. */
    quiz(title: string): QuizDownload;
    /** What the printed sheet holds under the title as typed. */
    printed(title: string): PrintedOutcome;
    delete(): void;
}

export interface SheetStart {
    /** null only when the core could not start one; outcome says why. */
    sheet: SheetSession | null;
    outcome: Outcome;
}

/** A caption as a dialog of the page shows it: without the desktop's "&", taken apart at the character Alt takes the focus to. */
export interface CaptionParts {
    caption: string;
    /** caption = before + key + after; key "" for none. */
    before: string;
    key: string;
    after: string;
}

/** A control of the worksheet dialog. */
export interface SheetControlWords extends CaptionParts {
    name: string;
    description: string;
}

/** "Page 2 of 5" in pieces, in the language's order, for the browser's page counters. */
export interface PageOfPagesPiece {
    kind: "text" | "page" | "pages";
    /** For kind "text". */
    text: string;
}

export interface SheetWords {
    /**
     * By control: WorksheetWindow (the title), worksheetEntry (the main menu's entry), sheetGroup,
     * sheetTasksLabel, sheetTasks, sheetMixed, sheetFixed, sheetRows1Label, sheetRows1,
     * sheetInnerLabel, sheetInner, sheetCols2Label, sheetCols2, sheetRangeLabel, sheetRange,
     * sheetTitleLabel, sheetTitle (caption: what it shows while empty), sheetKey, newSheet,
     * sheetCodeEntryLabel, sheetCodeEntry (caption: shown while empty), openSheetCode,
     * taskListLabel, taskList, openTask, printSheet, exportPdf, exportQuiz, downloadQuiz.
     */
    controls: Record<string, SheetControlWords>;
    /** The ranges of the entries, by SheetChoices.range: "0 to 9", "-9 to 9", "-99 to 99". */
    ranges: string[];
    pageOfPages: PageOfPagesPiece[];
    limits: { minTasks: number; maxTasks: number; maxSize: number; codeLength: number };
    /** The printed sheet's sizes in points; writingRows in line spacings between a task's rows. */
    sizes: {
        title: number;
        nameLine: number;
        taskNumber: number;
        taskEntries: number;
        keyHeading: number;
        keyNumber: number;
        keyEntries: number;
        taskCode: number;
        footer: number;
        writingRows: number;
    };
}

export interface SheetModule {
    /** A worksheet of the default choices, its seed drawn from the entropy's two 32-bit halves. */
    startSheet(entropyHigh: number, entropyLow: number): SheetStart;
    /** The worksheet dialog's words in the language in use; null only when the core has no memory left. */
    sheetWords(): SheetWords | null;
}
export interface BrevantaCore extends SheetModule {}

export default function createBrevantaCore(options?: {
    /** The .wasm file's bytes, to load it without fetching (tests under Node). */
    wasmBinary?: ArrayBuffer | Uint8Array;
    /** Where to find brevanta-core.wasm, given its name and the script's folder. */
    locateFile?: (path: string, scriptDirectory: string) => string;
}): Promise<BrevantaCore>;
