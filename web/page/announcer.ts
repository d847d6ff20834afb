// Says a sentence to a screen reader through a live region, nothing on
// screen. Each sentence goes in as a new line of its own, so that the same
// sentence said twice is news twice. Only the newest lines stay, and not
// for long: a screen reader that meets the region again (reading the page,
// or when a modal box closes and the page comes back) would read stale
// news as if it were new.

const kKeptFor = 10_000; // milliseconds

export class Announcer {
  private readonly region: HTMLElement;

  constructor(region: HTMLElement) {
    this.region = region;
    region.setAttribute("aria-live", "polite");
    region.setAttribute("aria-atomic", "false");
    region.setAttribute("aria-relevant", "additions");
  }

  // The sentences of one event, in order, in place of the older ones.
  say(sentences: readonly string[]): void {
    const lines = sentences.filter(Boolean).map((sentence) => {
      const line = document.createElement("p");
      line.textContent = sentence;
      setTimeout(() => line.remove(), kKeptFor);
      return line;
    });
    if (lines.length > 0) this.region.replaceChildren(...lines);
  }

  // Takes back what was said: before a modal box, which hides the page
  // from a screen reader until it closes.
  clear(): void {
    this.region.replaceChildren();
  }
}
