// What the page offers each feature beyond the main window (copy and paste,
// practice, worksheets, files, undo): the core with its module and the
// workbench's session, the program's menu to add entries to, and the page's
// way of running a call into the core. A feature's module exports one
// function taking a FeatureHost; main.ts calls it, one line per feature.

import type { Core, Outcome } from "./core.js";
import type { ProgramMenu } from "./menu.js";

export interface FeatureHost {
  // The core: its words, its module (core.module, whose functions of each
  // feature brevanta-core.d.ts declares in the feature's section) and the
  // workbench's session (core.session).
  readonly core: Core;
  // The program's menu: add the feature's entries here.
  readonly menu: ProgramMenu;
  // The main window's element (#Form1).
  readonly window: HTMLElement;

  // Runs a call into the core as the window's own controls do: then shows
  // what changed in the window, says the outcome's announcements in the
  // live region and reports its error in the error box. A failure of the
  // core itself (a trap) is reported as the core's "Unexpected failure",
  // and null comes back.
  run(call: () => Outcome): Outcome | null;
  // Shows what an outcome had to say, got outside run (after a promise):
  // its announcements, and its error in the error box.
  report(outcome: Outcome): void;
  // Says sentences of the core's in the live region.
  say(sentences: readonly string[]): void;
  // Shows the window afresh from the core.
  refresh(): void;
  // Reports a failure that brought no words of the core's (a trap, a
  // rejected promise of a browser's API that the core has no sentence for).
  failed(failure: unknown): void;
}
