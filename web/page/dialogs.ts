// The About window, beside the main window and not modal, and the error
// report, a modal box with the message and OK. Both take their words from
// the core.

export interface AboutWords {
  caption: string; // "About this program"
  name: string; // "Brevanta 1.0"
  purpose: string; // two lines
  author: string;
  date: string;
  ok: string; // "Okie dokie"
  iconName: string;
  // Read whole as the window opens.
  description: string;
  descriptions: { name: string; purpose: string; author: string; date: string; ok: string };
}

// Shows and hides the About window as the desktop does: "About" shows it
// (or, shown, brings it to the front) with the focus on its one button;
// that button hides it, and the focus goes back where it came from.
// Escape does nothing: the window has no cancel button.
export class AboutWindow {
  private readonly dialog: HTMLDialogElement;
  private readonly button: HTMLButtonElement;
  private returnFocus: HTMLElement | null = null;

  constructor(dialog: HTMLDialogElement) {
    this.dialog = dialog;
    this.button = dialog.querySelector("button")!;
    this.button.addEventListener("click", () => this.hide());
    // Enter presses the button only without Shift, Ctrl or Alt.
    this.button.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && (e.shiftKey || e.ctrlKey || e.altKey || e.metaKey)) e.preventDefault();
    });
    dialog.addEventListener("cancel", (e) => e.preventDefault());
    dialog.addEventListener("keydown", (e) => {
      if (e.key === "Escape") e.preventDefault();
    });
    this.movableByTitle();
  }

  setWords(words: AboutWords): void {
    const part = (id: string) => this.dialog.querySelector<HTMLElement>(`#${id}`)!;
    const title = part("Form2-title");
    title.textContent = words.caption;
    this.dialog.setAttribute("aria-labelledby", title.id);
    this.dialog.setAttribute("aria-description", words.description);
    const texts: [string, string, string][] = [
      ["Form2-Label1", words.name, words.descriptions.name],
      ["Form2-Label2", words.purpose, words.descriptions.purpose],
      ["Form2-Label3", words.author, words.descriptions.author],
      ["Form2-Label4", words.date, words.descriptions.date],
    ];
    for (const [id, text, description] of texts) {
      part(id).textContent = text;
      part(id).setAttribute("aria-description", description);
    }
    this.button.textContent = words.ok;
    this.button.setAttribute("aria-description", words.descriptions.ok);
    const image = part("Image1") as HTMLImageElement;
    image.alt = words.iconName;
  }

  get shown(): boolean {
    return this.dialog.open;
  }

  show(): void {
    const active = document.activeElement;
    if (active instanceof HTMLElement && !this.dialog.contains(active)) this.returnFocus = active;
    if (!this.dialog.open) this.dialog.show();
    this.button.focus();
  }

  hide(): void {
    const hadFocus = this.dialog.contains(document.activeElement);
    this.dialog.close();
    if (hadFocus && this.returnFocus?.isConnected) this.returnFocus.focus();
  }

  // The window moves by its title bar and shows again where it was left.
  private movableByTitle(): void {
    const title = this.dialog.querySelector<HTMLElement>(".titlebar")!;
    title.addEventListener("pointerdown", (down) => {
      if (down.button !== 0) return;
      down.preventDefault();
      title.setPointerCapture(down.pointerId);
      const startLeft = this.dialog.offsetLeft;
      const startTop = this.dialog.offsetTop;
      const move = (e: PointerEvent) => {
        this.dialog.style.setProperty("left", `${startLeft + e.clientX - down.clientX}px`);
        this.dialog.style.setProperty("top", `${Math.max(0, startTop + e.clientY - down.clientY)}px`);
      };
      const up = () => {
        title.removeEventListener("pointermove", move);
        title.removeEventListener("pointerup", up);
        title.removeEventListener("pointercancel", up);
      };
      title.addEventListener("pointermove", move);
      title.addEventListener("pointerup", up);
      title.addEventListener("pointercancel", up);
    });
  }
}

export interface ErrorWords {
  caption: string; // the program's title
  ok: string;
  iconName: string;
}

export interface Failure {
  // As the box shows it: the message with its full stop.
  message: string;
  // The box's name with the cell the failure is about, or "" for none.
  name: string;
}

// The error report: one box at a time, modal, plain text, OK. Failures
// that come while one shows wait their turn. The focus goes back where it
// was once the last is closed.
export class ErrorBox {
  private readonly dialog: HTMLDialogElement;
  private readonly pending: Failure[] = [];
  private returnFocus: HTMLElement | null = null;
  private words: ErrorWords = { caption: "", ok: "", iconName: "" };
  // Messages shown so far, for whoever checks the page.
  readonly shownMessages: string[] = [];

  constructor(dialog: HTMLDialogElement) {
    this.dialog = dialog;
    dialog.querySelector("#errorBox-ok")!.addEventListener("click", () => dialog.close());
    dialog.addEventListener("close", () => this.next());
    dialog.setAttribute("aria-describedby", "errorBox-message");
  }

  setWords(words: ErrorWords): void {
    this.words = words;
    this.dialog.querySelector("#errorBox-title")!.textContent = words.caption;
    this.dialog.querySelector("#errorBox-ok")!.textContent = words.ok;
    this.dialog.querySelector(".stop-icon")!.setAttribute("aria-label", words.iconName);
  }

  report(failure: Failure): void {
    this.pending.push(failure);
    if (!this.dialog.open) {
      const active = document.activeElement;
      this.returnFocus = active instanceof HTMLElement ? active : null;
      this.next();
    }
  }

  get open(): boolean {
    return this.dialog.open;
  }

  private next(): void {
    const failure = this.pending.shift();
    if (!failure) {
      if (this.returnFocus?.isConnected) this.returnFocus.focus();
      this.returnFocus = null;
      return;
    }
    this.dialog.querySelector("#errorBox-message")!.textContent = failure.message;
    // Its name is its caption, with the cell the failure is about.
    this.dialog.setAttribute("aria-label", failure.name || this.words.caption);
    this.dialog.querySelector("#errorBox-title")!.textContent = this.words.caption;
    this.shownMessages.push(failure.message);
    this.dialog.showModal();
    this.dialog.querySelector<HTMLElement>("#errorBox-ok")!.focus();
  }
}
