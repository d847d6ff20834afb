// Practice: Brevanta sets a task, the student works the product out by hand
// and types it in, and the page checks it cell by cell; a wrong cell can be
// followed into the main window's step log. Reached by the menu's
// "Practice…".
//
// A panel of the page beside the main window (below it where the screen is
// too narrow), not a window over it: "Show the steps" marks the task's
// steps in the main window while the checked product stays in sight, on a
// Chromebook's small screen with nothing to drag aside, and at any zoom the
// two reflow rather than cover each other. A screen reader meets it as a
// named region with a heading, in the page's reading order after the main
// window, with no modal trap and nothing hidden behind it. Like the
// desktop's window it is not modal and Escape does not send it away in the
// middle of typing a product; "Close" hides it, and the task, the product
// and the score stay for the next time it is opened.

import type {
  Outcome,
  Practice,
  PracticeControlWords,
  PracticeGridName,
  PracticeGridView,
  PracticeView,
  PracticeWords,
} from "./brevanta-core.js";
import type { FeatureHost } from "./features.js";
import { GridView } from "./grid.js";

const gridNames: PracticeGridName[] = ["factor1", "factor2", "answer"];
const sizeBoxes = ["taskRows1", "taskInner", "taskCols2"] as const;

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id = "", className = ""): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (className) made.className = className;
  return made;
}

// A caption with its mnemonic's character underlined, as the desktop shows it.
function showCaption(target: HTMLElement, words: PracticeControlWords): void {
  const parts: (string | HTMLElement)[] = [words.before];
  if (words.key) {
    const key = element("u");
    key.textContent = words.key;
    parts.push(key, words.after);
  }
  target.replaceChildren(...parts);
}

class PracticePanel {
  readonly panel: HTMLElement;
  private readonly host: FeatureHost;
  private readonly practice: Practice;
  private readonly words: PracticeWords;
  private readonly grids: Record<PracticeGridName, GridView>;
  private readonly boxes: Record<(typeof sizeBoxes)[number] | "taskRange", HTMLSelectElement>;
  private readonly parts: Record<string, HTMLElement> = {};
  private gridViews: Partial<Record<PracticeGridName, PracticeGridView>> = {};
  // Where the student was in the panel, for the next time it opens.
  private lastFocus: HTMLElement | null = null;
  private task = -1;
  private readonly entry: HTMLInputElement;
  private openWorksheet: (() => void) | null = null;
  // Controls by their mnemonic's character: a button is pressed, anything
  // else takes the focus.
  private readonly mnemonics = new Map<string, HTMLElement>();

  constructor(host: FeatureHost, practice: Practice, words: PracticeWords) {
    this.host = host;
    this.practice = practice;
    this.words = words;
    const controls = words.controls;
    const word = (control: string): PracticeControlWords => {
      const found = controls[control];
      if (!found) throw new Error(`the core has no words for the practice window's ${control}`);
      return found;
    };

    const panel = element("section", "PracticeWindow", "practice");
    panel.hidden = true;
    panel.setAttribute("role", "region");
    panel.setAttribute("aria-labelledby", "PracticeWindow-title");
    this.panel = panel;
    const titlebar = element("div", "", "titlebar");
    const title = element("h2", "PracticeWindow-title");
    title.textContent = word("PracticeWindow").caption;
    const close = this.button("close", word("close"));
    close.addEventListener("click", () => this.close());
    titlebar.append(title, close);

    // The task: its sizes and range, and its code.
    const taskBox = element("fieldset", "taskBox");
    const legend = element("legend");
    legend.textContent = word("taskBox").caption;
    taskBox.append(legend);
    const labelled = (id: string, control: HTMLElement) => {
      const label = element("label", `${id}-label`);
      label.htmlFor = id;
      showCaption(label, word(id));
      this.addMnemonic(word(id), control);
      taskBox.append(label, control);
    };
    const select = (id: string, items: readonly string[]) => {
      const box = element("select", id);
      box.setAttribute("aria-label", word(id).name);
      items.forEach((item, i) => box.add(new Option(item, String(i))));
      labelled(id, box);
      return box;
    };
    const sizes = host.core.boxItems();
    this.boxes = {
      taskRows1: select("taskRows1", sizes),
      taskInner: select("taskInner", sizes),
      taskCols2: select("taskCols2", sizes),
      taskRange: select("taskRange", words.ranges),
    };
    const newTask = this.button("newTask", word("newTask"));
    newTask.addEventListener("click", () => this.newTask());
    const taskCode = element("p", "taskCode");
    // Focusable, and its text selectable, for a student to copy the code.
    taskCode.tabIndex = 0;
    this.parts["taskCode"] = taskCode;
    taskBox.append(newTask, taskCode);
    const entry = element("input", "codeEntry");
    entry.type = "text";
    entry.autocomplete = "off";
    entry.spellcheck = false;
    entry.setAttribute("autocapitalize", "characters");
    entry.placeholder = words.codeEntryHint;
    entry.setAttribute("aria-label", word("codeEntry").name);
    entry.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && !e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey) {
        e.preventDefault();
        this.openCode();
      }
    });
    labelled("codeEntry", entry);
    this.entry = entry;
    const openCode = this.button("openCode", word("openCode"));
    openCode.addEventListener("click", () => this.openCode());
    const codeMessage = element("p", "codeMessage", "message");
    this.parts["codeMessage"] = codeMessage;
    taskBox.append(openCode, codeMessage);

    // The two factors and the student's product.
    const grids = element("div", "", "grids");
    const gridColumn = (name: PracticeGridName) => {
      const words = word(name);
      const column = element("div", "", "column");
      const label = element("span", `${name}-label`, "label");
      showCaption(label, words);
      const grid = element("div", name, `grid ${name === "answer" ? "editable" : ""}`.trim());
      grid.setAttribute("aria-label", words.name);
      if (words.description) grid.setAttribute("aria-description", words.description);
      const view = new GridView(grid, name === "answer", {
        setCurrent: (col, row) => this.run(() => practice.setCurrentCell(name, col, row)),
        edit: (col, row, text) => this.run(() => practice.setCellText(col, row, text)),
        judge: (key, ctrl, meta) => {
          try {
            return practice.keyPress(name, key, ctrl, meta) ?? { typed: true, kept: false, selectAll: false };
          } catch (failure) {
            host.failed(failure);
            return { typed: true, kept: false, selectAll: false };
          }
        },
        decorate: (cell, col, row, editor) => this.decorate(name, cell, col, row, editor),
      });
      // A click on the caption goes into the grid, as its buddy does.
      label.addEventListener("mousedown", (e) => {
        e.preventDefault();
        view.focus();
      });
      this.addMnemonic(words, { focus: () => view.focus() });
      column.append(label, grid);
      grids.append(column);
      return view;
    };
    const sign = (control: string) => {
      const shown = element("span", "", "sign");
      shown.textContent = word(control).caption;
      shown.setAttribute("aria-hidden", "true");
      grids.append(shown);
    };
    const factor1 = gridColumn("factor1");
    sign("times");
    const factor2 = gridColumn("factor2");
    sign("equals");
    this.grids = { factor1, factor2, answer: gridColumn("answer") };

    // Checking, and what it found.
    const buttons = element("div", "", "buttons");
    const check = this.button("check", word("check"));
    check.setAttribute("aria-keyshortcuts", `Control+Enter ${check.getAttribute("aria-keyshortcuts") ?? ""}`.trim());
    check.title = host.core.module.shortcutText("Control+Enter");
    check.addEventListener("click", () => this.check());
    const showSteps = this.button("showSteps", word("showSteps"));
    showSteps.addEventListener("click", () => this.showSteps());
    const score = element("span", "score");
    this.parts["score"] = score;
    buttons.append(check, showSteps, score);
    const verdict = element("p", "verdict");
    const wrongCells = element("p", "wrongCells", "message");
    this.parts["verdict"] = verdict;
    this.parts["wrongCells"] = wrongCells;

    const client = element("div", "", "client");
    client.append(taskBox, grids, buttons, verdict, wrongCells);
    panel.append(titlebar, client);

    // Enter in a cell is dropped like any other control character, so the
    // keyboard checks with Ctrl+Enter from anywhere in the panel. Alt with
    // a caption's underlined character goes to its control, as on the
    // desktop, where the browser lets the page have the key.
    panel.addEventListener("keydown", (e) => this.key(e), true);
    // "Close" is no place to come back to.
    panel.addEventListener("focusin", (e) => {
      if (e.target instanceof HTMLElement && e.target !== close) this.lastFocus = e.target;
    });
  }

  private button(id: string, words: PracticeControlWords): HTMLButtonElement {
    const made = element("button", id);
    made.type = "button";
    showCaption(made, words);
    if (words.description) made.setAttribute("aria-description", words.description);
    this.addMnemonic(words, made);
    this.parts[id] = made;
    return made;
  }

  private addMnemonic(words: PracticeControlWords, target: HTMLElement | { focus(): void }): void {
    if (!words.key) return;
    const key = words.key.toLowerCase();
    if (target instanceof HTMLElement) target.setAttribute("aria-keyshortcuts", `Alt+${key}`);
    this.mnemonics.set(key, target instanceof HTMLElement ? target : this.focusOnly(target));
  }

  // Something that only takes the focus, as a grid's caption leads to it.
  private focusOnly(target: { focus(): void }): HTMLElement {
    const proxy = element("span");
    proxy.focus = () => target.focus();
    return proxy;
  }

  get shown(): boolean {
    return !this.panel.hidden;
  }

  // Shows the panel with the focus where the student left it.
  open(): void {
    const opening = this.panel.hidden;
    this.panel.hidden = false;
    if (opening) this.show();
    this.panel.scrollIntoView({ block: "nearest", inline: "nearest" });
    const back = this.lastFocus?.isConnected && this.panel.contains(this.lastFocus) ? this.lastFocus : null;
    if (back && !(back instanceof HTMLButtonElement && back.disabled)) back.focus();
    else this.boxes.taskRows1.focus();
  }

  close(): void {
    const hadFocus = this.panel.contains(document.activeElement);
    this.panel.hidden = true;
    // The focus goes back to the main window, where the menu that opened
    // the panel is.
    if (hadFocus) document.getElementById("menuButton")?.focus();
  }

  // Opens the task of `code` as "Open a code" does, and shows the panel.
  openTask(code: string): void {
    this.open();
    this.entry.value = code;
    this.openCode();
  }

  // Adds "Worksheet…" beside the task's buttons, before the score.
  setWorksheetOpener(open: () => void): void {
    const words = this.words.controls["worksheet"];
    if (!this.openWorksheet && words) {
      const button = this.button("worksheet", words);
      button.addEventListener("click", () => this.openWorksheet?.());
      this.parts["showSteps"]!.after(button);
    }
    this.openWorksheet = open;
  }

  private key(event: KeyboardEvent): void {
    const altGraph = event.getModifierState("AltGraph") || (event.ctrlKey && event.altKey);
    if (event.key === "Enter" && event.ctrlKey && !event.altKey && !event.metaKey && !altGraph) {
      event.preventDefault();
      event.stopPropagation();
      this.check();
      return;
    }
    if (!event.altKey || event.ctrlKey || event.metaKey || altGraph || event.repeat) return;
    // By the key's character, or for a letter by the key itself, whatever
    // the layout makes of it with Alt.
    const letter = /^Key([A-Z])$/.exec(event.code)?.[1]?.toLowerCase();
    const digit = /^Digit(\d)$/.exec(event.code)?.[1];
    const target =
      this.mnemonics.get(event.key.toLowerCase()) ??
      (letter ? this.mnemonics.get(letter) : undefined) ??
      (digit ? this.mnemonics.get(digit) : undefined);
    if (!target) return;
    event.preventDefault();
    event.stopPropagation();
    if (target instanceof HTMLButtonElement) {
      if (!target.disabled) {
        target.focus();
        target.click();
      }
    } else {
      target.focus();
    }
  }

  // Runs a call of the practice session as the page runs its own: the
  // main window follows, the outcome is said and its error shown; then the
  // panel follows.
  private run(call: () => Outcome): Outcome | null {
    const outcome = this.host.run(call);
    this.show();
    return outcome;
  }

  private newTask(): void {
    const size = (box: HTMLSelectElement) => box.selectedIndex + 1;
    const { taskRows1, taskInner, taskCols2, taskRange } = this.boxes;
    this.run(() => this.practice.newTask(size(taskRows1), size(taskInner), size(taskCols2), taskRange.selectedIndex));
  }

  private openCode(): void {
    const task = this.task;
    this.run(() => this.practice.openCode(this.entry.value));
    // Opened: the entry is emptied for the next code. Refused: the code
    // stays there to be corrected.
    if (this.task !== task) this.entry.value = "";
  }

  private check(): void {
    this.run(() => this.practice.check());
  }

  private showSteps(): void {
    if (!this.run(() => this.practice.showSteps())) return;
    // The main window shows the wrong cell's steps: its log takes the
    // focus on the selected line, that line at the top.
    const log = document.getElementById("Memo1");
    const selected = this.host.core.log().selected;
    if (!log || selected < 0) return;
    log.focus();
    const line = document.getElementById(`Memo1-${selected}`);
    if (line) log.scrollTop = line.offsetTop - log.clientTop;
    log.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  // Brings the panel in line with the practice session.
  show(): void {
    let view: PracticeView;
    try {
      view = this.practice.view();
      for (const name of gridNames) this.gridViews[name] = this.practice.grid(name);
    } catch (failure) {
      this.host.failed(failure);
      return;
    }
    if (view.task !== this.task) {
      // Another task: the boxes show its sizes and range.
      this.task = view.task;
      this.boxes.taskRows1.selectedIndex = view.rows1 - 1;
      this.boxes.taskInner.selectedIndex = view.inner - 1;
      this.boxes.taskCols2.selectedIndex = view.cols2 - 1;
      this.boxes.taskRange.selectedIndex = view.range;
    }
    const text = (id: string, shown: string) => {
      const part = this.parts[id]!;
      if (part.textContent !== shown) part.textContent = shown;
    };
    text("taskCode", view.codeLine);
    text("codeMessage", view.codeMessage);
    text("verdict", view.verdict);
    text("wrongCells", view.wrongCells);
    text("score", view.score);
    const showSteps = this.parts["showSteps"] as HTMLButtonElement;
    if (showSteps.disabled === view.showStepsEnabled) {
      // A disabled button cannot keep the focus: it goes on to the next.
      const hadFocus = document.activeElement === showSteps;
      showSteps.disabled = !view.showStepsEnabled;
      if (hadFocus && showSteps.disabled) (this.parts["check"] as HTMLButtonElement).focus();
    }
    for (const name of gridNames) this.grids[name].show(this.gridViews[name]!);
    this.panel.style.setProperty("--answer-cols", String(this.gridViews.answer!.cols));
  }

  // A checked cell of the product: its verdict drawn (a frame and a sign,
  // not only a colour) and said with it.
  private decorate(name: PracticeGridName, cell: HTMLElement, col: number, row: number, editor: HTMLInputElement | null): void {
    if (name !== "answer") return;
    const view = this.gridViews.answer;
    const mark = view?.marks[row]?.[col] ?? "";
    const note = view?.notes[row]?.[col] ?? "";
    cell.classList.toggle("right", mark === "right");
    cell.classList.toggle("wrong", mark === "wrong");
    const described = editor ?? cell;
    if (editor) cell.removeAttribute("aria-description");
    if (note) {
      if (described.getAttribute("aria-description") !== note) described.setAttribute("aria-description", note);
      cell.title = note;
    } else {
      described.removeAttribute("aria-description");
      cell.removeAttribute("title");
    }
  }
}

let panel: PracticePanel | null = null;

// Opens the task of `code` in the practice panel and shows it: for other
// features (a worksheet's task list). Nothing before the panel is made.
export function openPracticeTask(code: string): void {
  panel?.openTask(code);
}

// Gives the practice panel its "Worksheet…" button, which runs `open`.
export function setPracticeWorksheetOpener(open: () => void): void {
  panel?.setWorksheetOpener(open);
}

// Adds "Practice…" to the menu and the practice panel to the page, after
// the main window.
export function addPracticeFeature(host: FeatureHost): void {
  const module = host.core.module;
  const words = module.practiceWords();
  const practice = module.startPractice(host.core.session);
  if (!words || !practice) {
    host.failed(new Error("the core could not start practice"));
    return;
  }
  const made = new PracticePanel(host, practice, words);
  panel = made;
  host.window.after(made.panel);
  host.menu.add({
    section: "practice",
    name: "practice",
    caption: words.menuEntry,
    // The desktop's key, which a browser's tab keeps for itself (a new tab);
    // an installed page's own window may have it.
    shortcuts: ["Control+T"],
    run: () => made.open(),
  });
}
