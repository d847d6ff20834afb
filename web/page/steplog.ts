// The step log: a list box of the core's lines, one selected at most. The
// selected line marks its cells in the grids (the core says which).
// Double click, or Enter, switches the font as the core decides.
// Ctrl+click on the selected line, or Ctrl+Space, clears the selection.

import type { LogLine, LogState } from "./core.js";
import { listKeyTarget } from "./keys.js";

export interface LogActions {
  select(index: number): void;
  activate(): void;
}

const kItemHeight = 13;

export class LogView {
  readonly element: HTMLElement;
  private readonly lines: () => LogLine[];
  private readonly actions: LogActions;
  private options: HTMLElement[] = [];
  private version = -1;
  private selected = -1;
  // The line the keyboard is on: selected, or (entered by Tab) only current.
  private current = -1;

  constructor(element: HTMLElement, lines: () => LogLine[], actions: LogActions) {
    this.element = element;
    this.lines = lines;
    this.actions = actions;
    element.setAttribute("role", "listbox");
    element.tabIndex = 0;
    element.addEventListener("keydown", (e) => this.key(e));
    element.addEventListener("mousedown", (e) => this.mouseDown(e));
    element.addEventListener("dblclick", (e) => {
      if (e.button === 0) this.actions.activate();
    });
    element.addEventListener("focus", () => this.enter());
  }

  show(state: LogState): void {
    // A new product's lines are new lines even where their texts repeat the
    // old ones, and its account is read from its first line.
    const rebuilt = state.version !== this.version;
    if (rebuilt) {
      this.version = state.version;
      this.rebuild();
      this.current = -1;
      this.element.scrollTop = 0;
    }
    this.selected = state.selected;
    this.options.forEach((option, i) => option.setAttribute("aria-selected", i === state.selected ? "true" : "false"));
    if (state.selected >= 0) this.setCurrent(state.selected);
    else if (rebuilt) this.setCurrent(-1);
    this.element.style.setProperty("--log-font", fontStack(state.fontName));
  }

  private rebuild(): void {
    const fragment = document.createDocumentFragment();
    const id = this.element.id;
    this.options = this.lines().map((line, i) => {
      const option = document.createElement("div");
      option.id = `${id}-${i}`;
      option.setAttribute("role", "option");
      option.setAttribute("aria-selected", "false");
      option.textContent = line.text;
      if (line.name !== line.text) option.setAttribute("aria-label", line.name);
      option.setAttribute("aria-description", line.description);
      fragment.append(option);
      return option;
    });
    this.element.replaceChildren(fragment);
  }

  private setCurrent(index: number): void {
    this.options[this.current]?.classList.remove("current");
    this.current = index;
    const option = this.options[index];
    if (!option) {
      this.element.removeAttribute("aria-activedescendant");
      return;
    }
    option.classList.add("current");
    this.element.setAttribute("aria-activedescendant", option.id);
    const top = index * kItemHeight;
    const view = this.element.clientHeight;
    if (top < this.element.scrollTop) this.element.scrollTop = top;
    else if (top + kItemHeight > this.element.scrollTop + view) this.element.scrollTop = top + kItemHeight - view;
  }

  // Entered from the keyboard, the log stands on its current line, else
  // the first, without selecting it: the grids' marks stay as they are.
  private enter(): void {
    if (this.current < 0 && this.options.length > 0) this.setCurrent(0);
  }

  private key(event: KeyboardEvent): void {
    const count = this.options.length;
    if ((event.key === "Enter") && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
      event.preventDefault();
      this.actions.activate();
      return;
    }
    if (event.key === " " && event.ctrlKey) {
      event.preventDefault();
      if (this.current < 0) return;
      this.actions.select(this.selected === this.current ? -1 : this.current);
      return;
    }
    if (count === 0 || event.altKey || event.metaKey) return;
    const page = Math.max(1, Math.floor(this.element.clientHeight / kItemHeight) - 1);
    const at = this.current;
    // Space selects the line the keyboard is on, or the first.
    const to = event.key === " " ? Math.max(0, at) : listKeyTarget(event.key, at, count, page);
    if (to === null) return;
    event.preventDefault();
    this.actions.select(to);
  }

  private mouseDown(event: MouseEvent): void {
    if (event.button !== 0) return;
    const option = (event.target as Element).closest('[role="option"]');
    const index = this.options.indexOf(option as HTMLElement);
    if (index < 0) return;
    if (event.ctrlKey && this.selected === index) {
      this.actions.select(-1);
      this.setCurrent(index);
      return;
    }
    this.actions.select(index);
  }
}

// The font a name stands for, with the metric stand-ins where the named
// face is missing.
export function fontStack(name: string): string {
  const standIns: Record<string, string> = {
    "MS Sans Serif": '"Microsoft Sans Serif", "Liberation Sans", Arial, sans-serif',
    "Courier New": '"Liberation Mono", Courier, monospace',
  };
  return `"${name.replace(/["\\]/g, "")}", ${standIns[name] ?? "sans-serif"}`;
}
