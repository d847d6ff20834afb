// A view of one of the core's matrix grids: rows of cells 30 by 24 with a
// line after each, the current cell drawn selected. An editable grid keeps
// an edit field on its current cell at all times; every change of its text
// goes to the core at once. Tab moves between controls, never between
// cells; the arrow keys move between cells.

import type { GridState } from "./core.js";
import { judgeKey, textKept, type KeyJudge } from "./keys.js";

// What the view asks the core to do.
export interface GridActions {
  setCurrent(col: number, row: number): void;
  // The user changed the text of the cell under the edit field; the input
  // event's inputType says how (typed, cut, pasted, dropped).
  edit(col: number, row: number, text: string, inputType: string): void;
  judge: KeyJudge;
  // Marks a cell with what a feature says of it beyond the core's grid (a
  // practice check's verdict), each time the cell is shown; `editor` is the
  // edit field when it stands in the cell.
  decorate?(cell: HTMLElement, col: number, row: number, editor: HTMLInputElement | null): void;
}

const kPitchY = 25; // a row and the line after it

export class GridView {
  readonly element: HTMLElement;
  private readonly actions: GridActions;
  private readonly rows: HTMLElement[][] = [];
  private readonly rowElements: HTMLElement[] = [];
  private readonly editor: HTMLInputElement | null = null;
  private state: GridState = { cols: 0, rows: 0, col: -1, row: -1, cells: [], cellNames: [], editorName: "", mark: null };
  // A typed character the key filter has judged: its text input follows.
  private judgedKey = false;

  constructor(element: HTMLElement, editable: boolean, actions: GridActions) {
    this.element = element;
    this.actions = actions;
    element.setAttribute("role", "grid");
    if (editable) {
      const editor = document.createElement("input");
      editor.type = "text";
      editor.autocomplete = "off";
      editor.spellcheck = false;
      editor.setAttribute("autocapitalize", "off");
      editor.setAttribute("autocorrect", "off");
      editor.addEventListener("keydown", (e) => this.editorKey(e));
      editor.addEventListener("beforeinput", (e) => this.editorBeforeInput(e));
      editor.addEventListener("input", (e) =>
        this.actions.edit(this.state.col, this.state.row, editor.value, (e as InputEvent).inputType ?? ""),
      );
      this.editor = editor;
    } else {
      element.setAttribute("aria-readonly", "true");
      element.addEventListener("keydown", (e) => this.resultKey(e));
    }
    element.addEventListener("mousedown", (e) => this.mouseDown(e));
  }

  // The edit field of an editable grid, or the current cell of the result:
  // what takes the focus.
  focusTarget(): HTMLElement {
    return this.editor ?? this.cellElement(this.state.col, this.state.row);
  }

  focus(): void {
    this.focusTarget().focus();
  }

  // Brings the view in line with the core: extent, texts, current cell,
  // marks. Leaves the focus and the edit field's selection alone unless
  // the current cell moved or its text was written from elsewhere.
  show(state: GridState): void {
    const moved = state.col !== this.state.col || state.row !== this.state.row;
    const focused = this.element.contains(document.activeElement);
    this.state = state;
    while (this.rowElements.length > state.rows) {
      this.rowElements.pop()!.remove();
      this.rows.pop();
    }
    while (this.rowElements.length < state.rows) {
      const row = document.createElement("div");
      row.setAttribute("role", "row");
      this.element.append(row);
      this.rowElements.push(row);
      this.rows.push([]);
    }
    this.rows.forEach((cells, r) => {
      while (cells.length > state.cols) cells.pop()!.remove();
      while (cells.length < state.cols) {
        const cell = document.createElement("div");
        cell.setAttribute("role", "gridcell");
        cell.tabIndex = -1;
        this.rowElements[r]!.append(cell);
        cells.push(cell);
      }
      cells.forEach((cell, c) => this.showCell(cell, c, r));
    });
    if (this.editor) this.placeEditor(moved, focused);
    else if (focused && document.activeElement !== this.focusTarget()) this.focusTarget().focus();
    if (moved) this.cellElement(state.col, state.row).scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  private showCell(cell: HTMLElement, col: number, row: number): void {
    const { cells, cellNames, mark } = this.state;
    const current = col === this.state.col && row === this.state.row;
    cell.classList.toggle("current", current);
    cell.classList.toggle("marked", mark !== null && (mark.col < 0 || mark.col === col) && (mark.row < 0 || mark.row === row));
    cell.setAttribute("aria-selected", current ? "true" : "false");
    this.actions.decorate?.(cell, col, row, this.editor && current ? this.editor : null);
    if (this.editor && current) {
      // The edit field stands in the cell and says it all.
      cell.removeAttribute("aria-label");
      return;
    }
    const text = cells[row]![col]!;
    if (cell.childElementCount > 0 || cell.textContent !== text) cell.textContent = text;
    const name = cellNames[row]![col]!;
    if (cell.getAttribute("aria-label") !== name) cell.setAttribute("aria-label", name);
    cell.tabIndex = !this.editor && current ? 0 : -1;
  }

  private placeEditor(moved: boolean, focused: boolean): void {
    const editor = this.editor!;
    const { col, row } = this.state;
    const cell = this.cellElement(col, row);
    const text = this.state.cells[row]![col]!;
    if (editor.parentElement !== cell) {
      cell.replaceChildren(editor);
      if (focused) editor.focus({ preventScroll: true });
    }
    if (editor.getAttribute("aria-label") !== this.state.editorName) editor.setAttribute("aria-label", this.state.editorName);
    // A cell is entered with its whole text selected, so that typing
    // replaces it; a text written from elsewhere shows, selected, too.
    // Selected without select(), which would pull the focus into the field
    // from wherever it is: the button just pressed, the other grid, a box.
    if (moved || editor.value !== text) {
      editor.value = text;
      editor.setSelectionRange(0, text.length);
    }
  }

  private cellElement(col: number, row: number): HTMLElement {
    return this.rows[row]![col]!;
  }

  private visibleRows(): number {
    return Math.max(1, Math.floor(this.element.clientHeight / kPitchY));
  }

  // The cell a movement key leads to, or null for a key that moves none.
  private target(event: KeyboardEvent): [number, number] | null {
    if (event.altKey || event.metaKey || event.shiftKey) return null;
    const { col, row, cols, rows } = this.state;
    switch (event.key) {
      case "ArrowUp":
        return [col, Math.max(0, row - 1)];
      case "ArrowDown":
        return [col, Math.min(rows - 1, row + 1)];
      case "PageUp":
        return [col, Math.max(0, row - this.visibleRows())];
      case "PageDown":
        return [col, Math.min(rows - 1, row + this.visibleRows())];
      case "ArrowLeft":
        return [Math.max(0, col - 1), row];
      case "ArrowRight":
        return [Math.min(cols - 1, col + 1), row];
      case "Home":
        return event.ctrlKey ? [0, 0] : [0, row];
      case "End":
        return event.ctrlKey ? [cols - 1, rows - 1] : [cols - 1, row];
      default:
        return null;
    }
  }

  private move(to: [number, number]): void {
    const [col, row] = to;
    if (col !== this.state.col || row !== this.state.row) this.actions.setCurrent(col, row);
  }

  // In the edit field, Left and Right move the caret within the text and
  // go to the next cell only from its ends; Home and End stay the caret's.
  private editorKey(event: KeyboardEvent): void {
    const editor = this.editor!;
    this.judgedKey = false;
    const horizontal = event.key === "ArrowLeft" || event.key === "ArrowRight";
    const caretKey = event.key === "Home" || event.key === "End";
    if (!caretKey && (!horizontal || this.leavesText(editor, event.key))) {
      const to = this.target(event);
      if (to) {
        event.preventDefault();
        this.move(to);
        return;
      }
    }
    const verdict = judgeKey(this.actions.judge, event);
    if (!verdict.typed) return;
    if (!verdict.kept) {
      // Dropped: the field neither inserts it nor acts on it.
      event.preventDefault();
      return;
    }
    this.judgedKey = true;
  }

  private leavesText(editor: HTMLInputElement, key: string): boolean {
    const start = editor.selectionStart ?? 0;
    const end = editor.selectionEnd ?? start;
    const length = editor.value.length;
    if (key === "ArrowLeft") return start === 0 && (end === 0 || end === length);
    return end === length && (start === 0 || start === end);
  }

  // Text that came without a key the filter saw (an on-screen keyboard, an
  // input method) passes the same filter, character by character. Pasted
  // and dropped text is not filtered, as on the desktop.
  private editorBeforeInput(event: InputEvent): void {
    const judged = this.judgedKey;
    this.judgedKey = false;
    if (judged) return;
    if (event.inputType !== "insertText" && event.inputType !== "insertCompositionText") return;
    if (!textKept(this.actions.judge, event.data ?? "")) event.preventDefault();
  }

  private resultKey(event: KeyboardEvent): void {
    const to = this.target(event);
    if (to) {
      event.preventDefault();
      this.move(to);
      return;
    }
    // Nothing is done with a character typed here, kept or not.
    if (judgeKey(this.actions.judge, event).typed) event.preventDefault();
  }

  private mouseDown(event: MouseEvent): void {
    if (event.button !== 0 || event.target === this.editor) return; // placing the caret
    const cell = (event.target as Element).closest('[role="gridcell"]');
    if (!cell) {
      // Beside the cells the grid takes the focus all the same, as the
      // desktop's does: a shortcut then acts on this grid.
      if (event.target === this.element) {
        event.preventDefault();
        this.focus();
      }
      return;
    }
    const row = this.rows.findIndex((cells) => cells.includes(cell as HTMLElement));
    if (row < 0) return;
    const col = this.rows[row]!.indexOf(cell as HTMLElement);
    event.preventDefault();
    this.move([col, row]);
    this.focus();
  }
}
