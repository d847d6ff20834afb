// A dimension box: an edit field of one character beside a drop-down list
// of the items the core gives ("1" to "9"), as an editable combo box of
// the desktop. Every change of the text, typed or chosen, goes to the
// core's change handler; typed characters pass its key filter first.

import type { BoxState } from "./core.js";
import { judgeKey, textKept, type KeyJudge } from "./keys.js";

export interface BoxActions {
  // The text of the edit field changed.
  change(text: string): void;
  // The key filter; a box it selects the whole text of takes the next
  // digit in place of its text.
  judge: KeyJudge;
}

// Items the drop-down list shows at once; the rest scroll.
const kVisibleItems = 8;

let comboCount = 0;

export class ComboView {
  readonly input: HTMLInputElement;
  private readonly list: HTMLElement;
  private readonly items: readonly string[];
  private readonly actions: BoxActions;
  private options: HTMLElement[] = [];
  private active = -1;
  private judgedKey = false;

  constructor(element: HTMLElement, items: readonly string[], maxLength: number, actions: BoxActions) {
    this.items = items;
    this.actions = actions;
    const id = element.id || `combo${++comboCount}`;

    const input = document.createElement("input");
    input.id = `${id}-edit`;
    input.type = "text";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.maxLength = maxLength;
    // A tablet offers its digits first: a box takes nothing else.
    input.inputMode = "numeric";
    input.setAttribute("role", "combobox");
    input.setAttribute("aria-autocomplete", "none");
    input.setAttribute("aria-expanded", "false");
    input.setAttribute("aria-controls", `${id}-list`);
    this.input = input;

    const drop = document.createElement("button");
    drop.type = "button";
    drop.className = "drop";
    drop.tabIndex = -1;
    drop.setAttribute("aria-hidden", "true");
    drop.innerHTML = '<svg viewBox="0 0 8 5"><path d="M0 0h8L4 5z"/></svg>';

    const list = document.createElement("ul");
    list.id = `${id}-list`;
    list.setAttribute("role", "listbox");
    list.hidden = true;
    this.list = list;

    element.append(input, drop, list);

    input.addEventListener("keydown", (e) => this.key(e));
    input.addEventListener("beforeinput", (e) => this.beforeInput(e));
    input.addEventListener("input", () => this.actions.change(input.value));
    input.addEventListener("blur", () => this.close());
    drop.addEventListener("mousedown", (e) => {
      e.preventDefault();
      input.focus();
      if (this.list.hidden) this.open();
      else this.close();
    });
    list.addEventListener("mousedown", (e) => e.preventDefault());
    list.addEventListener("click", (e) => {
      const option = (e.target as Element).closest('[role="option"]');
      const index = this.options.indexOf(option as HTMLElement);
      if (index >= 0) this.choose(index);
      this.close();
    });
  }

  setLabel(name: string, description: string): void {
    this.input.setAttribute("aria-label", name);
    if (description) this.input.setAttribute("aria-description", description);
  }

  // Shows the core's text when it differs from the field's.
  show(state: BoxState): void {
    if (this.input.value !== state.text) this.input.value = state.text;
  }

  private buildOptions(): void {
    const items = this.items;
    if (this.options.length === items.length) return;
    this.list.replaceChildren();
    this.options = items.map((item, i) => {
      const option = document.createElement("li");
      option.id = `${this.list.id}-${i}`;
      option.setAttribute("role", "option");
      option.textContent = item;
      this.list.append(option);
      return option;
    });
  }

  private open(): void {
    this.buildOptions();
    this.list.hidden = false;
    this.input.setAttribute("aria-expanded", "true");
    this.highlight(this.items.indexOf(this.input.value));
  }

  private close(): void {
    if (this.list.hidden) return;
    this.list.hidden = true;
    this.input.setAttribute("aria-expanded", "false");
    this.input.removeAttribute("aria-activedescendant");
  }

  private highlight(index: number): void {
    this.active = index;
    this.options.forEach((option, i) => {
      option.classList.toggle("active", i === index);
      option.setAttribute("aria-selected", i === index ? "true" : "false");
    });
    const option = this.options[index];
    if (option && !this.list.hidden) {
      this.input.setAttribute("aria-activedescendant", option.id);
      option.scrollIntoView({ block: "nearest" });
    } else {
      this.input.removeAttribute("aria-activedescendant");
    }
  }

  // Choosing an item sets the text, and the change follows.
  private choose(index: number): void {
    const item = this.items[index];
    if (item === undefined) return;
    this.highlight(index);
    if (this.input.value === item) return;
    this.input.value = item;
    this.input.select();
    this.actions.change(item);
  }

  private step(by: number): void {
    const items = this.items;
    const at = this.list.hidden ? items.indexOf(this.input.value) : this.active;
    const index = at < 0 ? (by > 0 ? 0 : items.length - 1) : Math.min(items.length - 1, Math.max(0, at + by));
    if (this.list.hidden) this.choose(index);
    else this.highlight(index);
  }

  private key(event: KeyboardEvent): void {
    this.judgedKey = false;
    const open = !this.list.hidden;
    if ((event.key === "ArrowDown" || event.key === "ArrowUp") && event.altKey) {
      event.preventDefault();
      if (open) {
        if (this.active >= 0) this.choose(this.active);
        this.close();
      } else {
        this.open();
      }
      return;
    }
    if (event.key === "F4" && !event.altKey) {
      event.preventDefault();
      if (open) this.close();
      else this.open();
      return;
    }
    const steps: Record<string, number> = { ArrowDown: 1, ArrowUp: -1, PageDown: kVisibleItems - 1, PageUp: -(kVisibleItems - 1) };
    const by = steps[event.key];
    if (by !== undefined && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      this.step(by);
      return;
    }
    if (open && (event.key === "Enter" || event.key === "Escape" || event.key === "Tab")) {
      // The list takes these keys while it is open; Enter and Tab choose.
      if (event.key !== "Tab") event.preventDefault();
      if (event.key !== "Escape" && this.active >= 0) this.choose(this.active);
      this.close();
      return;
    }
    const verdict = judgeKey(this.actions.judge, event);
    if (verdict.selectAll) this.input.select();
    if (!verdict.typed) return;
    if (!verdict.kept) {
      event.preventDefault();
      return;
    }
    this.judgedKey = true;
  }

  private beforeInput(event: InputEvent): void {
    const judged = this.judgedKey;
    this.judgedKey = false;
    if (judged) return;
    if (event.inputType !== "insertText" && event.inputType !== "insertCompositionText") return;
    if (!textKept(this.actions.judge, event.data ?? "", () => this.input.select())) event.preventDefault();
  }
}
