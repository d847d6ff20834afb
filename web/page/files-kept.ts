// The work kept from one visit of the page to the next, in the browser's
// local storage: the text the core makes of the matrices, their sizes and
// the file on show, written after every change of the work and put back
// as the page starts, through the same handlers as Open, as the work the
// page starts with (nothing before it to undo). Kept work that cannot be
// read is reported once and dropped; when the browser refuses to keep the
// work, that is reported once too. The zoom and the language are the
// browser's own and are not kept.

import type { FilesSession, Outcome } from "./brevanta-core.js";
import type { FeatureHost } from "./features.js";

// The entry in the site's local storage; what it holds carries its own
// version.
const kKey = "brevanta.work";

// The browser's reason for a refusal, as it gives it.
export function browserReason(failure: unknown): string {
  if (failure instanceof DOMException || failure instanceof Error) return `${failure.name}: ${failure.message}`;
  return String(failure);
}

export class KeptWork {
  private readonly host: FeatureHost;
  private files: FilesSession | null = null;
  private written: string | null = null;
  private pending = false;
  private refused = false;

  constructor(host: FeatureHost) {
    this.host = host;
  }

  // The work may have changed: it is written once the core's call is done.
  changed(): void {
    if (this.pending) return;
    this.pending = true;
    queueMicrotask(() => this.write());
  }

  // Puts back the work of the last visit, before the window first shows.
  // What is wrong with it is reported once the page is up.
  resume(files: FilesSession): void {
    this.files = files;
    let text: string | null = null;
    try {
      text = localStorage.getItem(kKey);
    } catch {
      // No storage for this site: there is nothing kept to put back, and
      // the first change will tell why nothing can be.
      return;
    }
    if (text === null) return;
    let outcome: Outcome;
    try {
      outcome = files.resume(text);
    } catch (failure) {
      queueMicrotask(() => this.host.failed(failure));
      return;
    }
    if (!outcome.error) {
      this.written = text;
      return;
    }
    try {
      localStorage.removeItem(kKey);
    } catch {
      // Gone with the storage.
    }
    queueMicrotask(() => this.host.report(outcome));
  }

  private write(): void {
    this.pending = false;
    const files = this.files;
    if (!files) return;
    let text: string | null;
    try {
      text = files.kept();
    } catch (failure) {
      this.host.failed(failure);
      return;
    }
    if (text === null || text === this.written) return;
    try {
      localStorage.setItem(kKey, text);
      this.written = text;
    } catch (failure) {
      if (this.refused) return;
      this.refused = true;
      this.host.report(files.notKept(browserReason(failure)));
    }
  }
}
