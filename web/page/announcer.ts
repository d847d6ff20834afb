// Says a sentence to a screen reader through a live region, nothing on
// screen. Each sentence goes in as a new line of its own, so that the same
// sentence said twice is news twice; old lines are taken out once a newer
// one has been heard.

export class Announcer {
  private readonly region: HTMLElement;

  constructor(region: HTMLElement) {
    this.region = region;
    region.setAttribute("aria-live", "polite");
    region.setAttribute("aria-atomic", "false");
    region.setAttribute("aria-relevant", "additions");
  }

  say(sentence: string): void {
    if (!sentence) return;
    const line = document.createElement("p");
    line.textContent = sentence;
    this.region.append(line);
    while (this.region.childElementCount > 3) this.region.firstElementChild!.remove();
  }

  // What was said last, for whoever checks the page.
  get last(): string {
    return this.region.lastElementChild?.textContent ?? "";
  }
}
