// The worksheet dialog: a teacher's sheet of tasks for the whole class, as
// the desktop's worksheet window makes it. The teacher chooses how many
// tasks, their sizes, the range of the entries, a title and whether to add
// an answer key; the dialog shows the sheet's code and its tasks, prints the
// sheet through the browser's print dialog and hands the browser the sheet's
// Moodle quiz to save. Every change of a choice gives the sheet of the new
// choices at once (with the same seed, so it comes back when the choice
// does); "New sheet" draws new tasks; a sheet code brings its sheet back.
//
// Beside the main window and not modal, as the desktop's window; Escape
// closes it and the sheet stays for the next time. Every word, every
// refusal and every sentence a screen reader hears comes from the core.

import type {
  Outcome,
  SheetChoices,
  SheetControlWords,
  SheetSession,
  SheetView,
  SheetWords,
} from "./brevanta-core.js";
import { showCaption } from "./captions.js";
import type { FeatureHost } from "./features.js";
import { listKeyTarget } from "./keys.js";
import { SheetPrint } from "./worksheet-print.js";

// Opens a task code in the page's practice.
export type OpenTask = (code: string) => void;

// Adds "Worksheet…" to the program's menu and returns what opens the
// dialog, for practice's "Worksheet…". The dialog is made the first time it
// is asked for. `openTask`, where the page has practice, opens a task of
// the sheet there.
export function addWorksheetFeature(host: FeatureHost, openTask?: OpenTask): () => void {
  let dialog: WorksheetDialog | null = null;
  const open = () => {
    if (!dialog) {
      const words = host.core.module.sheetWords();
      const start = host.core.module.startSheet(...entropy());
      if (!words || !start.sheet) {
        host.report(start.outcome);
        return;
      }
      dialog = new WorksheetDialog(host, words, start.sheet, openTask);
    }
    dialog.show();
  };
  host.menu.add({
    section: "practice",
    name: "worksheet",
    caption: () => host.core.module.sheetWords()?.controls["worksheetEntry"]?.caption ?? "",
    run: open,
  });
  return open;
}

// 64 bits from the browser's random numbers, as two halves.
function entropy(): [number, number] {
  const halves = crypto.getRandomValues(new Uint32Array(2));
  return [halves[0]!, halves[1]!];
}

function make<K extends keyof HTMLElementTagNameMap>(tag: K, id?: string): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  if (id) element.id = id;
  return element;
}

// The list of the sheet's tasks: one current task, which Enter, a double
// click or "Open in practice" opens.
class TaskList {
  readonly element: HTMLElement;
  private options: HTMLElement[] = [];
  private current = 0;

  constructor(words: SheetControlWords, activate: (() => void) | null) {
    const list = make("div", "taskList");
    list.setAttribute("role", "listbox");
    list.setAttribute("aria-label", words.name);
    if (activate && words.description) list.setAttribute("aria-description", words.description);
    list.tabIndex = 0;
    list.addEventListener("keydown", (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === "Enter") {
        e.preventDefault();
        activate?.();
        return;
      }
      const page = Math.max(1, Math.floor(list.clientHeight / Math.max(1, this.options[0]?.offsetHeight ?? 1)) - 1);
      const to = listKeyTarget(e.key, this.current, this.options.length, page);
      if (to === null) return;
      e.preventDefault();
      this.select(to);
    });
    list.addEventListener("mousedown", (e) => {
      const at = this.options.indexOf((e.target as Element).closest('[role="option"]') as HTMLElement);
      if (at >= 0) this.select(at);
    });
    list.addEventListener("dblclick", (e) => {
      if ((e.target as Element).closest('[role="option"]')) activate?.();
    });
    this.element = list;
  }

  get selected(): number {
    return this.current;
  }

  // The sheet's tasks; the current one stays where it was, as far as the
  // new list reaches.
  show(entries: readonly string[]): void {
    this.options = entries.map((entry, i) => {
      const option = make("div", `taskList-${i}`);
      option.setAttribute("role", "option");
      option.textContent = entry;
      return option;
    });
    this.element.replaceChildren(...this.options);
    this.select(Math.min(this.current, this.options.length - 1));
  }

  private select(index: number): void {
    this.current = Math.max(0, index);
    this.options.forEach((option, i) => option.setAttribute("aria-selected", String(i === this.current)));
    const option = this.options[this.current];
    if (!option) return;
    this.element.setAttribute("aria-activedescendant", option.id);
    const top = option.offsetTop - this.element.offsetTop;
    if (top < this.element.scrollTop) this.element.scrollTop = top;
    else if (top + option.offsetHeight > this.element.scrollTop + this.element.clientHeight)
      this.element.scrollTop = top + option.offsetHeight - this.element.clientHeight;
  }
}

class WorksheetDialog {
  private readonly host: FeatureHost;
  private readonly words: SheetWords;
  private readonly session: SheetSession;
  private readonly openTask: OpenTask | null;
  private readonly dialog = make("dialog", "WorksheetWindow");
  private readonly tasks = make("input", "sheetTasks");
  private readonly mixed = make("input", "sheetMixed");
  private readonly fixed = make("input", "sheetFixed");
  private readonly rows1 = make("select", "sheetRows1");
  private readonly inner = make("select", "sheetInner");
  private readonly cols2 = make("select", "sheetCols2");
  private readonly range = make("select", "sheetRange");
  private readonly title = make("input", "sheetTitle");
  private readonly titleMessage = make("p", "sheetTitleMessage");
  private readonly key = make("input", "sheetKey");
  private readonly code = make("p", "sheetCode");
  private readonly codeEntry = make("input", "sheetCodeEntry");
  private readonly codeMessage = make("p", "sheetCodeMessage");
  private readonly taskList: TaskList;
  private readonly print: SheetPrint;
  // The title as the box last held it: a change it cannot take goes back to it.
  private keptTitle = "";
  private returnFocus: HTMLElement | null = null;
  // Alt with a key: the control it reaches, and whether it presses it.
  private readonly accessKeys = new Map<string, { control: HTMLElement; press: boolean }>();

  constructor(host: FeatureHost, words: SheetWords, session: SheetSession, openTask?: OpenTask) {
    this.host = host;
    this.words = words;
    this.session = session;
    this.openTask = openTask ?? null;
    this.taskList = new TaskList(this.control("taskList"), this.openTask ? () => this.openCurrentTask() : null);
    this.print = new SheetPrint(words);
    this.build();
    document.body.append(this.dialog);
    this.showSheet();
    window.addEventListener("beforeprint", () => {
      if (this.dialog.open) this.preparePrint();
    });
  }

  show(): void {
    const active = document.activeElement;
    if (active instanceof HTMLElement && !this.dialog.contains(active)) this.returnFocus = active;
    if (!this.dialog.open) this.dialog.show();
    this.print.active = true;
    this.tasks.focus();
  }

  private close(): void {
    const hadFocus = this.dialog.contains(document.activeElement);
    this.dialog.close();
    this.print.active = false;
    if (hadFocus && this.returnFocus?.isConnected) this.returnFocus.focus();
  }

  private control(name: string): SheetControlWords {
    const words = this.words.controls[name];
    if (!words) throw new Error(`the core has no words for ${name}`);
    return words;
  }

  // --- the controls -----------------------------------------------------------

  private build(): void {
    const words = this.words;
    const dialog = this.dialog;
    dialog.className = "window worksheet";
    const titleBar = make("div", "WorksheetWindow-title");
    titleBar.className = "titlebar";
    titleBar.textContent = this.control("WorksheetWindow").caption;
    dialog.setAttribute("aria-labelledby", titleBar.id);
    const client = make("div");
    client.className = "client";

    // What the sheet holds.
    const group = make("fieldset", "sheetGroup");
    const legend = make("legend");
    legend.textContent = this.control("sheetGroup").caption;
    group.append(legend);

    this.tasks.type = "number";
    this.tasks.min = String(words.limits.minTasks);
    this.tasks.max = String(words.limits.maxTasks);
    this.tasks.step = "1";
    this.named(this.tasks, "sheetTasks");
    group.append(this.label("sheetTasksLabel", this.tasks), this.tasks);

    for (const [radio, name] of [
      [this.mixed, "sheetMixed"],
      [this.fixed, "sheetFixed"],
    ] as const) {
      radio.type = "radio";
      radio.name = "sheetSizes";
      const label = make("label");
      label.className = "whole";
      const caption = make("span");
      showCaption(caption, this.control(name));
      label.append(radio, " ", caption);
      this.keyFor(this.control(name), radio, true);
      group.append(label);
    }

    const sizes = make("div");
    sizes.className = "sizes whole";
    for (const [select, name] of [
      [this.rows1, "sheetRows1"],
      [this.inner, "sheetInner"],
      [this.cols2, "sheetCols2"],
    ] as const) {
      for (const [i, item] of this.host.core.boxItems().slice(0, words.limits.maxSize).entries()) {
        select.add(new Option(item, String(i + 1)));
      }
      this.named(select, name);
      sizes.append(this.label(`${name}Label`, select), select);
    }
    group.append(sizes);

    words.ranges.forEach((text, i) => this.range.add(new Option(text, String(i))));
    this.named(this.range, "sheetRange");
    group.append(this.label("sheetRangeLabel", this.range), this.range);

    this.title.type = "text";
    this.title.autocomplete = "off";
    this.title.placeholder = this.control("sheetTitle").caption;
    this.named(this.title, "sheetTitle");
    this.titleMessage.className = "message whole";
    this.titleMessage.hidden = true;
    group.append(this.label("sheetTitleLabel", this.title), this.title, this.titleMessage);

    this.key.type = "checkbox";
    const keyLabel = make("label");
    keyLabel.className = "whole";
    const keyCaption = make("span");
    showCaption(keyCaption, this.control("sheetKey"));
    keyLabel.append(this.key, " ", keyCaption);
    this.keyFor(this.control("sheetKey"), this.key, true);
    group.append(keyLabel);

    // The sheet's code, and a code to open.
    const codeLine = make("div");
    codeLine.className = "line";
    this.code.tabIndex = 0;
    this.code.className = "grow";
    codeLine.append(this.code, this.button("newSheet", () => this.newSheet()));

    const openLine = make("div");
    openLine.className = "line";
    this.codeEntry.type = "text";
    this.codeEntry.autocomplete = "off";
    this.codeEntry.spellcheck = false;
    this.codeEntry.placeholder = this.control("sheetCodeEntry").caption;
    this.named(this.codeEntry, "sheetCodeEntry");
    this.codeMessage.className = "message";
    this.codeEntry.setAttribute("aria-describedby", this.codeMessage.id);
    openLine.append(
      this.label("sheetCodeEntryLabel", this.codeEntry),
      this.codeEntry,
      this.button("openSheetCode", () => this.openCode()),
    );

    // The tasks, each of which opens in practice where the page has it.
    const listLabel = make("span", "taskListLabel");
    showCaption(listLabel, this.control("taskListLabel"));
    this.keyFor(this.control("taskListLabel"), this.taskList.element, false);
    const outputs = make("div");
    outputs.className = "line";
    if (this.openTask) outputs.append(this.button("openTask", () => this.openCurrentTask()));
    outputs.append(this.button("printSheet", () => this.printSheet()), this.button("downloadQuiz", () => this.downloadQuiz()));

    client.append(group, codeLine, openLine, this.codeMessage, listLabel, this.taskList.element, outputs);
    dialog.append(titleBar, client);

    // Every change of a choice: the sheet of the new choices.
    const changed = () => this.choicesChanged();
    for (const control of [this.mixed, this.fixed, this.rows1, this.inner, this.cols2, this.range, this.key])
      control.addEventListener("change", changed);
    this.tasks.addEventListener("input", () => {
      if (this.tasks.value !== "" && this.tasks.validity.valid) changed();
    });
    // A number no sheet can have is not taken: the box shows the sheet's
    // again once it is left.
    this.tasks.addEventListener("change", () => this.showChoices(this.view()));
    this.title.addEventListener("paste", (e) => this.titlePaste(e));
    this.title.addEventListener("beforeinput", (e) => this.titleBeforeInput(e));
    this.title.addEventListener("input", () => this.titleInput());
    this.codeEntry.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
        e.preventDefault();
        this.openCode();
      }
    });
    dialog.addEventListener("keydown", (e) => this.dialogKey(e));
    // A dialog that is not modal gets no cancel from Escape; this one closes
    // on it all the same, as the desktop's window does.
    dialog.addEventListener("cancel", (e) => {
      e.preventDefault();
      this.close();
    });
  }

  // Its accessible name, from the core.
  private named(control: HTMLElement, name: string): void {
    control.setAttribute("aria-label", this.control(name).name);
  }

  private label(name: string, control: HTMLElement): HTMLLabelElement {
    const label = make("label");
    label.htmlFor = control.id;
    showCaption(label, this.control(name));
    this.keyFor(this.control(name), control, false);
    return label;
  }

  private button(name: string, click: () => void): HTMLButtonElement {
    const button = make("button", name);
    button.type = "button";
    showCaption(button, this.control(name));
    button.addEventListener("click", click);
    this.keyFor(this.control(name), button, true);
    return button;
  }

  private keyFor(words: SheetControlWords, control: HTMLElement, press: boolean): void {
    if (!words.key) return;
    const key = words.key.toLocaleLowerCase();
    if (!this.accessKeys.has(key)) this.accessKeys.set(key, { control, press });
    control.setAttribute("aria-keyshortcuts", `Alt+${words.key.toLocaleUpperCase()}`);
  }

  private dialogKey(e: KeyboardEvent): void {
    if (e.key === "Escape" && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
      e.preventDefault();
      this.close();
      return;
    }
    if (e.key === "Tab" && !e.altKey && !e.ctrlKey && !e.metaKey) {
      this.wrapTab(e);
      return;
    }
    const ctrl = e.ctrlKey && !e.altKey && !e.metaKey;
    const letter = /^Key([A-Z])$/.exec(e.code)?.[1]?.toLowerCase() ?? e.key.toLowerCase();
    if (ctrl && !e.shiftKey && letter === "p") {
      e.preventDefault();
      this.printSheet();
      return;
    }
    if (ctrl && e.shiftKey && letter === "m") {
      e.preventDefault();
      this.downloadQuiz();
      return;
    }
    if (!e.altKey || e.ctrlKey || e.metaKey) return;
    const target = this.accessKeys.get(e.key.toLocaleLowerCase()) ?? this.accessKeys.get(letter);
    if (!target || (target.control as HTMLInputElement).disabled) return;
    e.preventDefault();
    target.control.focus();
    if (target.press) target.control.click();
  }

  // Tab goes round the dialog's controls, as round a window's: from the
  // last to the first, and Shift+Tab from the first to the last.
  private wrapTab(e: KeyboardEvent): void {
    const stops = [...this.dialog.querySelectorAll<HTMLElement>("input, select, button, [tabindex]")].filter(
      (element) =>
        element.tabIndex >= 0 &&
        !(element as HTMLInputElement).disabled &&
        element.getClientRects().length > 0 &&
        // A group of radio buttons is one stop, at its checked button.
        !(element instanceof HTMLInputElement && element.type === "radio" && !element.checked),
    );
    const first = stops[0];
    const last = stops[stops.length - 1];
    if (!first || !last) return;
    const to = e.shiftKey ? (document.activeElement === first ? last : null) : document.activeElement === last ? first : null;
    if (!to) return;
    e.preventDefault();
    to.focus();
  }

  // --- the sheet ------------------------------------------------------------------

  // The core's answer, or null after a failure of the core itself, which
  // is reported.
  private call<T>(call: () => T): T | null {
    try {
      return call();
    } catch (failure) {
      this.host.failed(failure);
      return null;
    }
  }

  private view(): SheetView {
    return this.session.view();
  }

  private chosen(): SheetChoices {
    return {
      tasks: Number(this.tasks.value),
      mixed: this.mixed.checked,
      rows1: Number(this.rows1.value),
      inner: Number(this.inner.value),
      cols2: Number(this.cols2.value),
      range: Number(this.range.value),
      answerKey: this.key.checked,
    };
  }

  private choicesChanged(): void {
    const outcome = this.call(() => this.session.setChoices(this.chosen()));
    if (outcome) this.host.report(outcome);
    this.showSheet();
  }

  private showChoices(view: SheetView): void {
    const choices = view.choices;
    this.tasks.value = String(choices.tasks);
    (choices.mixed ? this.mixed : this.fixed).checked = true;
    this.rows1.value = String(choices.rows1);
    this.inner.value = String(choices.inner);
    this.cols2.value = String(choices.cols2);
    for (const select of [this.rows1, this.inner, this.cols2]) select.disabled = choices.mixed;
    this.range.value = String(choices.range);
    this.key.checked = choices.answerKey;
  }

  private showSheet(): void {
    const view = this.call(() => this.view());
    if (!view) return;
    if (!view.tasks) {
      // Only an outcome: the core had no room left to answer.
      this.host.report((view as unknown as { outcome: Outcome }).outcome);
      return;
    }
    this.showChoices(view);
    this.code.textContent = view.codeLine;
    this.taskList.show(view.tasks);
  }

  private newSheet(): void {
    const outcome = this.call(() => this.session.newSheet(...entropy()));
    if (!outcome) return;
    this.showSheet();
    this.host.report(outcome);
  }

  private openCode(): void {
    const opened = this.call(() => this.session.openCode(this.codeEntry.value));
    if (!opened) return;
    if (!opened.refusal && !opened.outcome.error) {
      this.codeEntry.value = "";
      this.showSheet();
    }
    // Said where the code was typed; a sheet that opened takes its place.
    this.codeMessage.textContent = opened.refusal;
    this.host.report(opened.outcome);
  }

  private openCurrentTask(): void {
    const code = this.view().taskCodes?.[this.taskList.selected];
    if (code && this.openTask) this.openTask(code);
  }

  // --- the title ----------------------------------------------------------------

  // A change the title cannot take is refused whole, before it is made.
  // A paste is judged by the text on the clipboard: the box itself would
  // take a text with line breaks in without them.
  private titlePaste(e: ClipboardEvent): void {
    const text = e.clipboardData?.getData("text/plain");
    if (text !== undefined && this.refuseTitle(text)) e.preventDefault();
  }

  private titleBeforeInput(e: InputEvent): void {
    if (!e.inputType.startsWith("insert") || !e.cancelable) return;
    if (this.refuseTitle(e.data ?? e.dataTransfer?.getData("text/plain") ?? "")) e.preventDefault();
  }

  // Whether `inserted` in place of the box's selection makes no title; if
  // so, says why.
  private refuseTitle(inserted: string): boolean {
    const value = this.title.value;
    const start = this.title.selectionStart ?? value.length;
    const end = this.title.selectionEnd ?? start;
    const why = this.call(() => this.session.titleRefusal(value.slice(0, start) + inserted + value.slice(end)));
    if (why) this.titleRefused(why);
    return Boolean(why);
  }

  private titleInput(): void {
    const why = this.call(() => this.session.titleRefusal(this.title.value));
    if (why) {
      // A change that could not be stopped before (an input method's): undone.
      const at = Math.min(this.keptTitle.length, this.title.selectionStart ?? 0);
      this.title.value = this.keptTitle;
      this.title.setSelectionRange(at, at);
      this.titleRefused(why);
      return;
    }
    this.keptTitle = this.title.value;
    this.titleMessage.textContent = "";
    this.titleMessage.hidden = true;
  }

  private titleRefused(why: string): void {
    this.titleMessage.textContent = why;
    this.titleMessage.hidden = false;
    this.host.say([why]);
  }

  // --- paper and files ------------------------------------------------------------

  private preparePrint(): boolean {
    // For the benchmark: the page's own share of printing.
    const start = performance.now();
    const printed = this.call(() => this.session.printed(this.title.value));
    if (!printed) return false;
    if (!printed.sheet) {
      this.host.report(printed.outcome);
      return false;
    }
    this.print.show(printed.sheet);
    this.print.printing();
    performance.measure("brevanta-sheet-print", { start });
    return true;
  }

  private printSheet(): void {
    if (!this.preparePrint()) return;
    this.print.active = true;
    window.print();
  }

  private downloadQuiz(): void {
    const quiz = this.call(() => this.session.quiz(this.title.value));
    if (!quiz) return;
    if (quiz.outcome.error) {
      this.host.report(quiz.outcome);
      return;
    }
    const url = URL.createObjectURL(new Blob([quiz.bytes], { type: "application/xml" }));
    const link = make("a");
    link.href = url;
    link.download = quiz.fileName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // The browser has taken the file once the click has run its course.
    setTimeout(() => URL.revokeObjectURL(url), 0);
    this.host.report(quiz.outcome);
  }
}
