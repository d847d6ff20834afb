// The page: the main window of Brevanta, its controls laid out as on the
// desktop and bound to the core's handlers. After each handler the page
// reads back what may have changed and shows it, says what the core has to
// say, and reports what failed.

import { Announcer } from "./announcer.js";
import { followColours } from "./colours.js";
import { ComboView } from "./combo.js";
import type { BoxId, Core, GridId, KeyVerdict, LabelId, Outcome } from "./core.js";
import { loadCore, wantedLanguages } from "./connect-core.js";
import { AboutWindow, ErrorBox } from "./dialogs.js";
import type { FeatureHost } from "./features.js";
import { addFilesFeature } from "./files.js";
import { GridView } from "./grid.js";
import { addHistoryFeature } from "./history.js";
import { ProgramMenu } from "./menu.js";
import { addPracticeFeature, openPracticeTask, setPracticeWorksheetOpener } from "./practice.js";
import { LogView } from "./steplog.js";
import { addTransferFeature } from "./transfer.js";
import { addWorksheetFeature } from "./worksheet.js";
import { drawZilLine, Edge } from "./zilline.js";

const byId = <T extends HTMLElement = HTMLElement>(id: string) => document.getElementById(id) as T;

const gridIds: GridId[] = ["m1", "m2", "m3"];
const boxIds: BoxId[] = ["rows1", "cols1", "rows2", "cols2"];
const labelIds: LabelId[] = ["r1", "c1", "r2", "c2", "stat1", "stat2"];

class Page {
  private readonly core: Core;
  private readonly grids: Record<GridId, GridView>;
  private readonly boxes: Record<BoxId, ComboView>;
  private readonly log: LogView;
  private readonly announcer = new Announcer(byId("announcer"));
  private readonly about = new AboutWindow(byId<HTMLDialogElement>("Form2"));
  private readonly errors = new ErrorBox(byId<HTMLDialogElement>("errorBox"));
  private readonly unexpected: string;
  readonly menu: ProgramMenu;

  constructor(core: Core) {
    this.core = core;
    // Said when the core itself fails (a trap), when it may no longer
    // answer: asked for now.
    this.unexpected = core.errorBox().unexpected;

    const grid = (id: GridId) =>
      new GridView(byId(id), id !== "m3", {
        setCurrent: (col, row) => this.run(() => core.setCurrentCell(id, col, row)),
        edit: (col, row, text, inputType) => {
          if (id !== "m3") this.run(() => core.setCellText(id, col, row, text, inputType));
        },
        judge: (key, ctrl, meta) => this.judge(id, key, ctrl, meta),
      });
    this.grids = { m1: grid("m1"), m2: grid("m2"), m3: grid("m3") };

    const box = (id: BoxId) =>
      new ComboView(byId(id), core.boxItems(), core.boxMaxLength(), {
        change: (text) => this.run(() => core.setBoxText(id, text)),
        judge: (key, ctrl, meta) => this.judge(id, key, ctrl, meta),
      });
    this.boxes = { rows1: box("rows1"), cols1: box("cols1"), rows2: box("rows2"), cols2: box("cols2") };

    this.log = new LogView(byId("Memo1"), () => core.logLines(), {
      select: (i) => this.run(() => core.selectLogLine(i)),
      activate: () => this.run(() => core.memo1DblClick()),
    });

    byId("butGo").addEventListener("click", () => this.run(() => core.butGoClick()));
    byId("Button1").addEventListener("click", () => this.run(() => core.copyToMatrix(1)));
    byId("Button2").addEventListener("click", () => this.run(() => core.copyToMatrix(2)));
    byId("Button4").addEventListener("click", () => this.about.show());

    const edges = Edge.Left | Edge.Right | Edge.Bottom;
    drawZilLine(document.getElementById("ZilLine2") as unknown as SVGSVGElement, 153, 25, edges);
    drawZilLine(document.getElementById("ZilLine1") as unknown as SVGSVGElement, 89, 10, edges);
    followColours(document.documentElement, byId("Form1"), byId("m1"), (w, f) => core.coloursFor(w, f));
    this.showWords();

    this.menu = new ProgramMenu(
      byId("Form1"),
      byId<HTMLButtonElement>("menuButton"),
      byId("programMenu"),
      core.module.menuWords()?.caption ?? "",
      {
        shortcutText: (keys) => core.module.shortcutText(keys),
        failed: (failure) => this.coreFailed(failure),
      },
    );
  }

  // What the features beyond the window are given.
  get host(): FeatureHost {
    return {
      core: this.core,
      menu: this.menu,
      window: byId("Form1"),
      run: (call) => this.run(call),
      report: (outcome) => this.report(outcome),
      say: (sentences) => this.announcer.say(sentences),
      refresh: () => this.refresh(),
      failed: (failure) => this.coreFailed(failure),
    };
  }

  // Every control's words as the core has them: a caption is shown, a
  // name is what assistive technology calls a control that shows no text
  // of its own, a description says what it is about.
  private showWords(): void {
    const core = this.core;
    document.documentElement.lang = core.language;
    for (const [control, words] of Object.entries(core.windowWords())) {
      if (control === "Form1") {
        document.title = words.caption;
        continue;
      }
      if (control in this.boxes) {
        this.boxes[control as BoxId].setLabel(words.name, words.description);
        continue;
      }
      const element = document.getElementById(control);
      if (!element) continue; // "Exit": a browser closes its own tabs
      if (words.caption) element.textContent = words.caption;
      if (words.name) element.setAttribute("aria-label", words.name);
      if (words.description) element.setAttribute("aria-description", words.description);
    }
    this.about.setWords(core.about());
    this.errors.setWords(core.errorBox());
  }

  start(): void {
    this.refresh();
    byId("Form1").hidden = false;
    byId("menubar").hidden = false;
    // The first control in the tab order has the focus, as at the desktop's
    // start; every grid's current cell is the top-left one.
    this.grids.m1.focus();
  }

  // Runs a handler of the core, then shows what it changed, says what the
  // core had to say and reports what failed. A failure of the core itself
  // (a trap, an abort) is reported too, and the page stays as it was.
  private run(handler: () => Outcome): Outcome | null {
    let outcome: Outcome;
    try {
      outcome = handler();
      this.refresh();
    } catch (failure) {
      this.coreFailed(failure);
      return null;
    }
    this.report(outcome);
    return outcome;
  }

  private report(outcome: Outcome): void {
    if (outcome.error) this.announcer.clear();
    this.announcer.say(outcome.announcements);
    if (outcome.error) this.errors.report({ message: outcome.error, name: outcome.errorName });
  }

  private judge(control: GridId | BoxId, key: string, ctrl: boolean, meta: boolean): KeyVerdict {
    try {
      return this.core.keyPress(control, key, ctrl, meta);
    } catch (failure) {
      this.coreFailed(failure);
      return { typed: true, kept: false, selectAll: false };
    }
  }

  private coreFailed(failure: unknown): void {
    console.warn(failure);
    this.announcer.clear();
    this.errors.report({ message: this.unexpected, name: "" });
  }

  private refresh(): void {
    const core = this.core;
    for (const id of gridIds) this.grids[id].show(core.grid(id));
    for (const id of boxIds) this.boxes[id].show(core.box(id));
    for (const id of labelIds) {
      const text = core.label(id);
      const element = byId(id);
      if (element.textContent !== text) element.textContent = text;
    }
    const go = byId<HTMLButtonElement>("butGo");
    const enabled = core.goEnabled();
    if (go.disabled === enabled) {
      // A disabled button cannot keep the focus: it goes on to the next
      // control, as on the desktop.
      const hadFocus = document.activeElement === go;
      go.disabled = !enabled;
      if (hadFocus && !enabled) byId("Button1").focus();
    }
    this.log.show(core.log());
  }
}

async function start(): Promise<void> {
  const core = await loadCore(wantedLanguages(location.search, navigator.languages));
  performance.mark("brevanta-core-loaded");
  const page = new Page(core);
  // Each feature adds its entries to the menu and its parts to the page, one
  // line each, under its own heading.
  const host = page.host;
  // Copy and paste:
  addTransferFeature(host);
  // Practice:
  addPracticeFeature(host);
  // Worksheets:
  setPracticeWorksheetOpener(addWorksheetFeature(host, openPracticeTask));
  // Undo and redo, files, the remembered state:
  addFilesFeature(host, addHistoryFeature(host));
  page.start();
  performance.mark("brevanta-ready");
  // For the tests and the benchmarks: the page is ready.
  document.documentElement.dataset["ready"] = "true";
  // Kept for use without the network, where the browser lets a site keep
  // itself (https, or this machine).
  if ("serviceWorker" in navigator && isSecureContext)
    navigator.serviceWorker.register("sw.js").catch((failure: unknown) => console.warn(failure));
}

start().catch((failure: unknown) => {
  // The core could not be loaded: there is no page without it, and no
  // words of its own to say so with. The browser's own message box says
  // the browser's own message.
  console.error(failure);
  alert(failure instanceof Error ? failure.message : String(failure));
});
