// The program's menu: the page's way to the actions the desktop offers in
// its main window's context menu. One menu, opened three ways:
//
// - the "Menu" button above the window (Enter, Space or Down open it on its
//   first entry, Up on its last), for the control the user was last in;
// - a right click where the desktop opens its context menu: the grids
//   (outside the edit field of a cell), the log, the panel, the window's
//   background and buttons; the edit fields of the cells and boxes keep the
//   browser's own edit menu, as the desktop's keep theirs;
// - Shift+F10 or the Menu key where the focus is, outside an edit field.
//
// Each feature adds its entries with add(): a section, a caption from the
// core, shortcuts, whether the entry shows and is enabled at a place (both
// asked each time the menu opens), and what it runs, given the place it was
// asked at. The shortcuts work anywhere in the main window, while the entry
// is enabled, whether the menu shows the entry there or not, as on the
// desktop.

// The menu's sections in the order they are shown, separated by lines.
export const menuSections = ["matrix", "product", "practice", "view", "history", "file"] as const;
export type MenuSection = (typeof menuSections)[number];

// Where the menu was asked for: a grid, a box, the log, the panel, or
// anywhere else in the window. For a shortcut, the place of the control
// with the focus; for the "Menu" button, of the control last in the focus.
export type MenuPlace = "m1" | "m2" | "m3" | "rows1" | "cols1" | "rows2" | "cols2" | "Memo1" | "Panel1" | "window";

export interface MenuInvocation {
  readonly place: MenuPlace;
  readonly by: "menu" | "shortcut";
  // A shortcut's key event has its default action prevented once the entry
  // has run, unless the entry asks for it here, while it runs: the browser
  // then does with the key what it would have done (a paste, say).
  allowDefault(): void;
}

export interface MenuEntryOptions {
  section: MenuSection;
  // The entry's caption, from the core, in the language in use; a function
  // is asked each time the menu opens ("Undo Paste matrix").
  caption: string | (() => string);
  // Its keys, as aria-keyshortcuts writes them ("Control+Shift+C"): the
  // modifiers Control, Shift, Alt, Meta, then the key as KeyboardEvent.key
  // names it; a letter matches its key in any case and on any layout. The
  // first one the browser lets the page have is shown in the menu, written
  // by the core ("Strg+Umschalt+C"). Keys the browser keeps for itself are
  // left out: see reservedByBrowser.
  shortcuts?: readonly string[];
  // Whether the menu shows the entry at `place` (everywhere when left out).
  visible?: (place: MenuPlace) => boolean;
  // Whether it can be chosen at `place` (always when left out). A disabled
  // entry shows greyed, is announced as unavailable, and its shortcuts
  // leave the key to the control.
  enabled?: (place: MenuPlace) => boolean;
  // Runs the entry. A failure it throws, or a promise it returns that
  // rejects, is reported as a failure of the core (the error box's
  // "Unexpected failure"): a failure with words of the core's comes back in
  // an Outcome, which the feature hands to its host.
  run: (invocation: MenuInvocation) => void | Promise<void>;
  // The entry's name for the tests and the document: the menu item's id is
  // "menu-<name>".
  name: string;
}

// Shortcuts a browser keeps for itself: a page never sees them (Chromium
// opens, closes and reopens tabs and windows with them), so the menu
// neither shows nor binds them.
export const reservedByBrowser: ReadonlySet<string> = new Set([
  "Control+N",
  "Control+Shift+N",
  "Control+T",
  "Control+Shift+T",
  "Control+W",
  "Control+Shift+W",
]);

export interface MenuHooks {
  // The shown text of a shortcut, from the core: "Ctrl+Shift+C".
  shortcutText(keys: string): string;
  // A run that threw or rejected.
  failed(failure: unknown): void;
}

interface Keys {
  control: boolean;
  shift: boolean;
  alt: boolean;
  meta: boolean;
  key: string; // a letter in lower case, or the key's name
}

function parseKeys(keys: string): Keys {
  const parts: string[] = [];
  // A part's first character belongs to it even when it is "+": "Control++".
  for (let start = 0; start < keys.length; ) {
    let plus = keys.indexOf("+", start + 1);
    if (plus < 0) plus = keys.length;
    parts.push(keys.slice(start, plus));
    start = plus + 1;
  }
  const key = parts.pop() ?? "";
  return {
    control: parts.includes("Control"),
    shift: parts.includes("Shift"),
    alt: parts.includes("Alt"),
    meta: parts.includes("Meta"),
    key: /^[a-z]$/i.test(key) ? key.toLowerCase() : key,
  };
}

// The key an event stands for in a shortcut: a letter as the layout types
// it, or, where the layout types no Latin letter (Cyrillic, Greek), as the
// key's place on a US keyboard; any other key by its name.
function eventKey(event: KeyboardEvent): string {
  if (/^[a-z]$/i.test(event.key)) return event.key.toLowerCase();
  const letter = /^Key([A-Z])$/.exec(event.code);
  if (letter && event.key.length === 1) return letter[1]!.toLowerCase();
  return event.key;
}

function matches(keys: Keys, event: KeyboardEvent): boolean {
  return (
    event.ctrlKey === keys.control &&
    event.shiftKey === keys.shift &&
    event.altKey === keys.alt &&
    event.metaKey === keys.meta &&
    eventKey(event) === keys.key
  );
}

class Entry {
  readonly keys: { text: string; parsed: Keys }[];

  constructor(readonly options: MenuEntryOptions) {
    this.keys = (options.shortcuts ?? [])
      .filter((keys) => !reservedByBrowser.has(keys))
      .map((keys) => ({ text: keys, parsed: parseKeys(keys) }));
  }

  caption(): string {
    const caption = this.options.caption;
    return typeof caption === "function" ? caption() : caption;
  }

  visibleAt(place: MenuPlace): boolean {
    return this.options.visible?.(place) ?? true;
  }

  enabledAt(place: MenuPlace): boolean {
    return this.options.enabled?.(place) ?? true;
  }
}

// Typed letters within this time of each other search on together.
const kTypeaheadPause = 500; // milliseconds

const placeIds: readonly MenuPlace[] = ["m1", "m2", "m3", "rows1", "cols1", "rows2", "cols2", "Memo1", "Panel1"];
const boxIds = new Set<MenuPlace>(["rows1", "cols1", "rows2", "cols2"]);

export class ProgramMenu {
  private readonly mainWindow: HTMLElement;
  private readonly button: HTMLButtonElement;
  private readonly element: HTMLElement;
  private readonly hooks: MenuHooks;
  private readonly entries: Entry[] = [];
  private readonly shortcutTexts = new Map<string, string>();
  private items: { item: HTMLElement; entry: Entry; enabled: boolean }[] = [];
  // Where the open menu was asked for, and where the focus goes back to.
  private openPlace: MenuPlace = "window";
  private returnFocus: HTMLElement | null = null;
  // The control in the window the focus was last in: the "Menu" button's place.
  private lastPlace: MenuPlace = "m1";
  private typed = "";
  private typedAt = 0;
  // The focus before the right mouse button went down: the press may move
  // it onto what was clicked, and the menu gives it back where it was.
  private focusBeforePress: HTMLElement | null = null;

  // `window` is the main window, `button` the "Menu" button, `element` the
  // (empty) element that becomes the menu.
  constructor(mainWindow: HTMLElement, button: HTMLButtonElement, element: HTMLElement, caption: string, hooks: MenuHooks) {
    this.mainWindow = mainWindow;
    this.button = button;
    this.element = element;
    this.hooks = hooks;

    button.textContent = caption;
    button.setAttribute("aria-haspopup", "menu");
    button.setAttribute("aria-expanded", "false");
    button.setAttribute("aria-controls", element.id);
    element.setAttribute("role", "menu");
    element.setAttribute("aria-label", caption);
    element.tabIndex = -1;
    element.hidden = true;

    button.addEventListener("click", () => {
      if (this.isOpen) this.close(true);
      else this.openFromButton("first");
    });
    button.addEventListener("keydown", (e) => this.buttonKey(e));
    element.addEventListener("keydown", (e) => this.menuKey(e));
    element.addEventListener("click", (e) => {
      const at = this.items.findIndex(({ item }) => item.contains(e.target as Node));
      if (at >= 0) this.choose(at);
    });
    element.addEventListener("mousemove", (e) => {
      const at = this.items.findIndex(({ item }) => item.contains(e.target as Node));
      if (at >= 0 && document.activeElement !== this.items[at]!.item) this.items[at]!.item.focus();
    });
    // A menu closes when the focus or a click goes elsewhere.
    element.addEventListener("focusout", (e) => {
      if (this.isOpen && !element.contains(e.relatedTarget as Node | null)) this.close(false);
    });
    document.addEventListener(
      "pointerdown",
      (e) => {
        if (e.button === 2) this.focusBeforePress = this.focused();
        if (this.isOpen && !element.contains(e.target as Node) && e.target !== button && !button.contains(e.target as Node))
          this.close(false);
      },
      true,
    );

    mainWindow.addEventListener("focusin", (e) => {
      const place = this.placeOf(e.target as Element);
      if (!this.inDialog(e.target as Element)) this.lastPlace = place;
    });
    mainWindow.addEventListener("contextmenu", (e) => this.contextMenu(e));
    // Ahead of the controls: a shortcut is the program's before a control
    // judges the key.
    document.addEventListener("keydown", (e) => this.shortcutKey(e), true);
  }

  // Adds an entry; entries of a section are shown in the order added.
  add(options: MenuEntryOptions): void {
    this.entries.push(new Entry(options));
  }

  get isOpen(): boolean {
    return !this.element.hidden;
  }

  // The place an element belongs to.
  placeOf(element: Element | null): MenuPlace {
    for (const id of placeIds) {
      const place = document.getElementById(id);
      if (place && element && place.contains(element)) return id;
    }
    if (element && this.button.contains(element)) return this.lastPlace;
    return "window";
  }

  // --- opening and closing -------------------------------------------------

  private openFromButton(start: "first" | "last"): void {
    const rect = this.button.getBoundingClientRect();
    this.open(this.lastPlace, rect.left, rect.bottom, this.button, start);
  }

  // Opens the menu of `place` with its top left corner at (x, y) in the
  // viewport, moved in where it would stand out of it. Returns whether an
  // entry shows there.
  private open(place: MenuPlace, x: number, y: number, returnFocus: HTMLElement | null, start: "first" | "last" | "none"): boolean {
    if (!this.build(place)) return false;
    this.openPlace = place;
    this.returnFocus = returnFocus;
    this.element.hidden = false;
    const width = this.element.offsetWidth;
    const height = this.element.offsetHeight;
    const left = Math.max(0, Math.min(x, document.documentElement.clientWidth - width));
    const top = Math.max(0, Math.min(y, document.documentElement.clientHeight - height));
    this.element.style.setProperty("left", `${left}px`);
    this.element.style.setProperty("top", `${top}px`);
    if (returnFocus === this.button) this.button.setAttribute("aria-expanded", "true");
    const at = start === "last" ? this.items.length - 1 : 0;
    // Opened by a click of the mouse the menu itself has the focus, so that
    // the keys work at once, without an entry singled out.
    if (start === "none") this.element.focus();
    else this.items[at]?.item.focus();
    return true;
  }

  close(restoreFocus: boolean): void {
    if (!this.isOpen) return;
    this.element.hidden = true;
    this.button.setAttribute("aria-expanded", "false");
    const back = this.returnFocus;
    this.returnFocus = null;
    if (restoreFocus && back?.isConnected) back.focus();
  }

  private build(place: MenuPlace): boolean {
    const items: typeof this.items = [];
    const children: HTMLElement[] = [];
    for (const section of menuSections) {
      const shown = this.entries.filter((entry) => entry.options.section === section && entry.visibleAt(place));
      if (shown.length === 0) continue;
      if (children.length > 0) {
        const line = document.createElement("div");
        line.setAttribute("role", "separator");
        children.push(line);
      }
      for (const entry of shown) {
        const item = document.createElement("div");
        item.id = `menu-${entry.options.name}`;
        item.setAttribute("role", "menuitem");
        item.tabIndex = -1;
        const caption = document.createElement("span");
        caption.className = "caption";
        caption.textContent = entry.caption();
        item.append(caption);
        const first = entry.keys[0];
        if (first) {
          // The shortcut is part of the entry's name, after its caption, as
          // the desktop's entries carry theirs: a screen reader says both.
          const keys = document.createElement("span");
          keys.className = "keys";
          keys.textContent = this.shortcutText(first.text);
          item.append(" ", keys);
          item.setAttribute("aria-keyshortcuts", entry.keys.map((k) => k.text).join(" "));
        }
        const enabled = entry.enabledAt(place);
        if (!enabled) item.setAttribute("aria-disabled", "true");
        items.push({ item, entry, enabled });
        children.push(item);
      }
    }
    this.items = items;
    this.element.replaceChildren(...children);
    return items.length > 0;
  }

  private shortcutText(keys: string): string {
    let text = this.shortcutTexts.get(keys);
    if (text === undefined) {
      text = this.hooks.shortcutText(keys);
      this.shortcutTexts.set(keys, text);
    }
    return text;
  }

  // --- running an entry ----------------------------------------------------

  private choose(index: number): void {
    const chosen = this.items[index];
    if (!chosen || !chosen.enabled) return;
    const place = this.openPlace;
    this.close(true);
    this.run(chosen.entry, { place, by: "menu", allowDefault: () => {} });
  }

  private run(entry: Entry, invocation: MenuInvocation): void {
    try {
      const running = entry.options.run(invocation);
      if (running) running.catch((failure: unknown) => this.hooks.failed(failure));
    } catch (failure) {
      this.hooks.failed(failure);
    }
  }

  private shortcutKey(event: KeyboardEvent): void {
    if (this.isOpen || event.defaultPrevented || event.isComposing || event.repeat) return;
    const target = event.target as Element;
    if (!this.inMainWindow(target)) return;
    if (this.isMenuKey(event)) {
      // The edit fields keep the browser's own edit menu.
      if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return;
      event.preventDefault();
      event.stopPropagation();
      if (target === this.button) this.openFromButton("first");
      else this.openAtFocus(target);
      return;
    }
    const place = this.placeOf(target);
    const entry = this.entries.find((e) => e.keys.some((k) => matches(k.parsed, event)));
    if (!entry || !entry.enabledAt(place)) return;
    let allowed = false;
    event.stopPropagation();
    this.run(entry, { place, by: "shortcut", allowDefault: () => (allowed = true) });
    if (!allowed) event.preventDefault();
  }

  private isMenuKey(event: KeyboardEvent): boolean {
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    return plain && ((event.key === "F10" && event.shiftKey) || (event.key === "ContextMenu" && !event.shiftKey));
  }

  // Opened from the keyboard, the menu stands at the current cell of a
  // grid, at the current line of the log, or in the middle of the control.
  private openAtFocus(target: Element): void {
    const place = this.placeOf(target);
    const focus = this.focused();
    const placeElement = place === "window" ? target : document.getElementById(place);
    const anchor =
      placeElement?.querySelector('[aria-selected="true"].current, .current') ??
      placeElement ??
      this.mainWindow;
    const rect = anchor.getBoundingClientRect();
    this.open(place, rect.left + rect.width / 2, rect.top + rect.height / 2, focus, "first");
  }

  private contextMenu(event: MouseEvent): void {
    const target = event.target as Element;
    if (!this.inMainWindow(target) || this.inDialog(target)) return;
    if (this.isOpen) {
      event.preventDefault();
      return;
    }
    // The edit fields keep the browser's own edit menu, the cell's Paste too.
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return;
    const place = this.placeOf(target);
    if (boxIds.has(place)) return;
    const focus = this.focusBeforePress ?? this.focused();
    this.focusBeforePress = null;
    // Without an entry to show there, the browser's own menu opens.
    if (this.open(place, event.clientX, event.clientY, focus, "none")) event.preventDefault();
  }

  private focused(): HTMLElement | null {
    return document.activeElement instanceof HTMLElement && document.activeElement !== document.body ? document.activeElement : null;
  }

  private inMainWindow(element: Element): boolean {
    return (this.mainWindow.contains(element) || element === document.body || this.button.contains(element)) && !this.inDialog(element);
  }

  private inDialog(element: Element): boolean {
    return element.closest("dialog") !== null;
  }

  // --- the keys of the button and the menu -----------------------------------

  private buttonKey(event: KeyboardEvent): void {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      this.openFromButton("first");
    } else if (event.key === "ArrowUp") {
      event.preventDefault();
      this.openFromButton("last");
    }
  }

  private menuKey(event: KeyboardEvent): void {
    const count = this.items.length;
    const at = this.items.findIndex(({ item }) => item === document.activeElement);
    const focusAt = (index: number) => this.items[(index + count) % count]?.item.focus();
    if (event.ctrlKey || event.altKey || event.metaKey) {
      if (event.key !== "Tab") event.preventDefault();
      return;
    }
    switch (event.key) {
      case "ArrowDown":
        focusAt(at + 1);
        break;
      case "ArrowUp":
        focusAt(at < 0 ? count - 1 : at - 1);
        break;
      case "Home":
      case "PageUp":
        focusAt(0);
        break;
      case "End":
      case "PageDown":
        focusAt(count - 1);
        break;
      case "Enter":
      case " ":
        if (at >= 0) this.choose(at);
        break;
      case "Escape":
        this.close(true);
        break;
      case "Tab":
        // The focus goes back where the menu was opened from, and Tab
        // moves on from there.
        this.close(true);
        return;
      default:
        if ([...event.key].length === 1) this.typeahead(event.key, at, event.timeStamp);
        else return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  // A typed character moves to the next entry whose caption starts with
  // it; characters typed in quick succession spell the start together, and
  // one letter typed again and again steps through the entries it starts.
  private typeahead(character: string, at: number, time: number): void {
    this.typed = time - this.typedAt < kTypeaheadPause ? this.typed + character : character;
    this.typedAt = time;
    const typed = this.typed.toLocaleLowerCase();
    const first = [...typed][0]!;
    const repeated = [...typed].every((c) => c === first);
    const wanted = repeated ? first : typed;
    const count = this.items.length;
    // A new search starts after the current entry; a longer one may stay on it.
    const from = repeated ? at + 1 : Math.max(at, 0);
    for (let i = 0; i < count; ++i) {
      const candidate = this.items[(from + i) % count]!;
      const caption = candidate.item.querySelector(".caption")!.textContent!.toLocaleLowerCase();
      if (caption.startsWith(wanted)) {
        candidate.item.focus();
        return;
      }
    }
  }
}
