// Undo and Redo: the workbench's one history, as on the desktop. The menu
// has both, named for the step they take ("Undo Paste matrix"), with Ctrl+Z,
// Ctrl+Shift+Z and Ctrl+Y (and the Command key's forms). An edit field of
// the window has an undo of its own, which the browser runs from the
// field's edit menu or, where the program has nothing to undo, from the
// keys: the program's history takes it over, so that there is one history
// and a cell never goes back to a text the workbench does not know of.

import type { HistorySession } from "./brevanta-core.js";
import type { FeatureHost } from "./features.js";

export function addHistoryFeature(host: FeatureHost): HistorySession {
  const { core, menu } = host;
  const history = core.module.startHistory(core.session);
  if (!history) throw new Error("the core has no memory left for the history");

  const move = (undo: boolean) => {
    host.run(() => (undo ? history.undo() : history.redo()));
  };
  menu.add({
    section: "history",
    name: "undo",
    caption: () => history.undoCaption(),
    shortcuts: ["Control+z", "Meta+z"],
    enabled: () => history.canUndo(),
    run: () => move(true),
  });
  menu.add({
    section: "history",
    name: "redo",
    caption: () => history.redoCaption(),
    shortcuts: ["Control+Shift+z", "Control+y", "Meta+Shift+z"],
    enabled: () => history.canRedo(),
    run: () => move(false),
  });

  host.window.addEventListener(
    "beforeinput",
    (event) => {
      if (event.inputType !== "historyUndo" && event.inputType !== "historyRedo") return;
      event.preventDefault();
      // With nothing to take, nothing happens, as the keys do on the desktop.
      const undo = event.inputType === "historyUndo";
      if (undo ? history.canUndo() : history.canRedo()) move(undo);
    },
    true,
  );
  return history;
}
