// The question before work with changes that are in no file gives way:
// Save, Discard or Cancel, as the desktop asks it, in a modal box over the
// page. Save is the answer of Enter, Cancel the answer of Escape. The focus
// goes back where it was once the box has closed.

export type Answer = "save" | "discard" | "cancel";

export interface QuestionWords {
  title: string; // "Save changes"
  save: string;
  discard: string;
  cancel: string;
}

export class QuestionBox {
  private readonly dialog: HTMLDialogElement;
  private readonly message: HTMLElement;
  private readonly buttons: Record<Answer, HTMLButtonElement>;
  private answer: Answer = "cancel";
  private answered: ((answer: Answer) => void) | null = null;
  private returnFocus: HTMLElement | null = null;

  constructor(words: QuestionWords) {
    const dialog = document.createElement("dialog");
    dialog.id = "saveChanges";
    dialog.className = "window question";
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-labelledby", "saveChanges-title");
    dialog.setAttribute("aria-describedby", "saveChanges-message");
    const title = document.createElement("div");
    title.className = "titlebar";
    title.id = "saveChanges-title";
    title.textContent = words.title;
    const client = document.createElement("div");
    client.className = "client";
    // The warning sign of a question that may lose work; the words say it all.
    const icon = document.createElementNS("http://www.w3.org/2000/svg", "svg");
    icon.setAttribute("class", "warning-icon");
    icon.setAttribute("viewBox", "0 0 32 32");
    icon.setAttribute("width", "32");
    icon.setAttribute("height", "32");
    icon.setAttribute("aria-hidden", "true");
    icon.innerHTML = '<path d="M16 2 L31 29 H1 Z"/><path class="mark" d="M16 11 V20 M16 24 V25"/>';
    this.message = document.createElement("p");
    this.message.id = "saveChanges-message";
    const row = document.createElement("div");
    row.className = "buttons";
    const button = (answer: Answer, caption: string) => {
      const b = document.createElement("button");
      b.type = "button";
      b.id = `saveChanges-${answer}`;
      b.textContent = caption;
      b.addEventListener("click", () => this.close(answer));
      row.append(b);
      return b;
    };
    this.buttons = {
      save: button("save", words.save),
      discard: button("discard", words.discard),
      cancel: button("cancel", words.cancel),
    };
    client.append(icon, this.message, row);
    dialog.append(title, client);
    // Escape closes the box: the answer of Cancel.
    dialog.addEventListener("cancel", () => (this.answer = "cancel"));
    dialog.addEventListener("close", () => this.closed());
    document.body.append(dialog);
    this.dialog = dialog;
  }

  get open(): boolean {
    return this.dialog.open;
  }

  // Asks `question`; the answer comes once the box is closed.
  ask(question: string): Promise<Answer> {
    if (this.answered) return Promise.resolve("cancel");
    const active = document.activeElement;
    this.returnFocus = active instanceof HTMLElement ? active : null;
    this.message.textContent = question;
    this.answer = "cancel";
    this.dialog.showModal();
    this.buttons.save.focus();
    return new Promise((resolve) => (this.answered = resolve));
  }

  private close(answer: Answer): void {
    this.answer = answer;
    this.dialog.close();
  }

  private closed(): void {
    const answered = this.answered;
    this.answered = null;
    if (this.returnFocus?.isConnected) this.returnFocus.focus();
    this.returnFocus = null;
    answered?.(this.answer);
  }
}
