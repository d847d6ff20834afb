// The worksheet as the browser prints it: the core says what the sheet
// holds and the sizes it is printed in; the page sets it out in the
// document and a print style sheet (worksheet.css) has the browser lay it
// out on its paper, whatever paper the person chooses in its print dialog.
//
// The browser decides where each page ends; the style sheet keeps every
// task whole on one page and starts the answer key on a page of its own.
// The line for the student's name, class and date heads every task page,
// and the sheet code and "Page n of N" stand at the foot of every page, in
// the page's margin boxes, which the browser fills in on each page it
// prints (Chromium does; a browser without margin boxes prints the name
// line on the first page only, and no foot).

import type { PageOfPagesPiece, PrintedMatrix, PrintedSheet, PrintedTask, SheetWords } from "./brevanta-core.js";

// A CSS string holding `text` as it is.
function cssString(text: string): string {
  return `"${text.replace(/[\\"\n\r\f]/g, (ch) => `\\${ch.codePointAt(0)!.toString(16)} `)}"`;
}

// "Page " counter(page) " of " counter(pages), in the language's order.
function pageOfPagesContent(pieces: readonly PageOfPagesPiece[]): string {
  return pieces
    .map((piece) => (piece.kind === "text" ? cssString(piece.text) : `counter(${piece.kind})`))
    .join(" ");
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, className: string, text?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// A matrix in brackets, its columns right-aligned; a blank cell holds the
// room for the longest entry, unseen, so that its column is as wide.
function matrix(printed: PrintedMatrix): HTMLElement {
  const bracket = element("span", "sheet-matrix");
  const table = element("table", "");
  for (const row of printed.entries) {
    const tr = table.insertRow();
    for (const entry of row) {
      const td = tr.insertCell();
      if (entry) td.textContent = entry;
      else if (printed.room) td.append(element("span", "sheet-room", printed.room));
    }
  }
  bracket.append(table);
  return bracket;
}

function task(printed: PrintedTask, sheet: PrintedSheet): HTMLElement {
  const piece = element("div", "sheet-task");
  const heading = element("p", "sheet-heading");
  heading.append(element("span", "sheet-number", printed.number), " ", element("span", "sheet-task-code", printed.code));
  const equation = element("div", "sheet-equation");
  printed.matrices.forEach((m, i) => {
    if (i > 0) equation.append(element("span", "sheet-sign", i === 1 ? sheet.times : sheet.equals));
    equation.append(matrix(m));
  });
  piece.append(heading, equation);
  return piece;
}

export class SheetPrint {
  readonly element: HTMLElement;
  private documentName = "";
  // The page's own title while the sheet's stands in for it.
  private pageTitle: string | null = null;

  constructor(words: SheetWords) {
    this.element = element("section", "sheet-print");
    this.element.id = "sheetPrint";
    // Only for paper: a screen reader meets the sheet in the dialog.
    this.element.setAttribute("aria-hidden", "true");
    const root = document.documentElement.style;
    root.setProperty("--sheet-page-of-pages", pageOfPagesContent(words.pageOfPages));
    const sizes: Record<string, number> = words.sizes;
    for (const [name, points] of Object.entries(sizes)) root.setProperty(`--sheet-${name}`, String(points));
    document.body.append(this.element);
    window.addEventListener("afterprint", () => {
      if (this.pageTitle === null) return;
      document.title = this.pageTitle;
      this.pageTitle = null;
    });
  }

  // The sheet to print from now on.
  show(sheet: PrintedSheet): void {
    const root = document.documentElement.style;
    root.setProperty("--sheet-name-line", cssString(sheet.nameLine));
    root.setProperty("--sheet-code-line", cssString(sheet.codeLine));
    const tasks = element("div", "sheet-tasks");
    tasks.append(element("p", "sheet-name-line", sheet.nameLine), element("h1", "sheet-title", sheet.title));
    for (const printed of sheet.tasks) tasks.append(task(printed, sheet));
    const parts: HTMLElement[] = [tasks];
    if (sheet.key.length > 0) {
      const key = element("div", "sheet-key");
      key.append(element("h2", "sheet-key-heading", sheet.keyHeading));
      for (const printed of sheet.key) key.append(task(printed, sheet));
      parts.push(key);
    }
    this.element.replaceChildren(...parts);
    this.documentName = sheet.documentName;
  }

  // The browser is about to print: its PDF is offered under the sheet's
  // name, not the page's, until it has printed.
  printing(): void {
    this.pageTitle ??= document.title;
    document.title = this.documentName;
  }

  // While the worksheet dialog is open, printing the page prints the sheet.
  set active(on: boolean) {
    document.documentElement.classList.toggle("sheet-printing", on);
  }
}
