// Brevanta files in the page. "Open…" (Ctrl+O) reads a file the person
// chooses, or drops onto the page; "Save…" (Ctrl+S) hands the browser the
// work as a file to download, named as the file on show or, for new work,
// as the desktop names it. What a file must be, what is said of it and
// which file is on show, across undo too, is the core's; the question
// before work with changes that are in no file gives way to another file
// is the desktop's question (Save, Discard, Cancel). The work is kept for
// the next visit as well (files-kept.ts), so that leaving the page loses
// nothing and asks nothing.

import type { FilesSession, HistorySession, SavedFile } from "./brevanta-core.js";
import type { FeatureHost } from "./features.js";
import { browserReason, KeptWork } from "./files-kept.js";
import { QuestionBox } from "./files-question.js";

export function addFilesFeature(host: FeatureHost, history: HistorySession): void {
  const { core, menu } = host;
  const words = core.module.filesWords();
  if (!words) throw new Error("the core has no memory left for the files");
  const kept = new KeptWork(host);
  const files = core.module.startFiles(core.session, history, () => kept.changed());
  if (!files) throw new Error("the core has no memory left for the files");
  const question = new QuestionBox({
    title: words.saveChangesTitle,
    save: words.save,
    discard: words.discard,
    cancel: words.cancel,
  });
  const chooser = fileChooser(words.suffix, (file) => void open(host, files, file));

  const save = (): boolean => {
    let saved: SavedFile | undefined;
    const outcome = host.run(() => {
      saved = files.save();
      return saved.outcome;
    });
    const file = saved as SavedFile | undefined;
    if (!outcome || outcome.error || !file) return false;
    download(file.name, file.text);
    return true;
  };
  // Whether the work on show may give way to a file's: with changes that
  // are in no file, the person is asked first. A save that fails answers no.
  const mayReplaceWork = async (): Promise<boolean> => {
    const asked = files.unsavedQuestion();
    if (!asked) return true;
    switch (await question.ask(asked)) {
      case "save":
        return save();
      case "discard":
        return true;
      case "cancel":
        return false;
    }
  };

  menu.add({
    section: "file",
    name: "open",
    caption: words.openEntry,
    shortcuts: ["Control+o"],
    // The question comes before the file chooser, as on the desktop:
    // Cancel leaves everything as it was, and no chooser opens for nothing.
    run: async () => {
      if (await mayReplaceWork()) chooser.click();
    },
  });
  menu.add({
    section: "file",
    name: "save",
    caption: words.saveEntry,
    shortcuts: ["Control+s"],
    run: () => {
      save();
    },
  });

  // A file dropped anywhere on the page opens as a chosen one does; the
  // browser would otherwise leave the page to show it.
  const carriesFiles = (event: DragEvent) => event.dataTransfer?.types.includes("Files") ?? false;
  document.addEventListener("dragover", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer!.dropEffect = modalOpen() ? "none" : "copy";
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    const file = event.dataTransfer!.files[0];
    if (!file || modalOpen()) return;
    void (async () => {
      if (await mayReplaceWork()) await open(host, files, file);
    })();
  });

  kept.resume(files);
}

// The file input behind Open…: Brevanta files first, any file on request.
function fileChooser(suffix: string, chosen: (file: File) => void): HTMLInputElement {
  const input = document.createElement("input");
  input.type = "file";
  input.id = "openFile";
  input.accept = suffix;
  input.hidden = true;
  input.addEventListener("change", () => {
    const file = input.files?.[0];
    // The same file chosen again is a new choice.
    input.value = "";
    if (file) chosen(file);
  });
  document.body.append(input);
  return input;
}

// Reads a chosen file whole and hands it to the core, which puts its work
// in place or says what is wrong with it. One far beyond the size of a
// Brevanta file is refused before it is read.
async function open(host: FeatureHost, files: FilesSession, file: File): Promise<void> {
  const may = host.run(() => files.mayOpen(file.name, file.size));
  if (!may || may.error) return;
  let bytes: ArrayBuffer;
  try {
    bytes = await file.arrayBuffer();
  } catch (failure) {
    host.run(() => files.readFailed(file.name, browserReason(failure)));
    return;
  }
  host.run(() => files.open(file.name, new Uint8Array(bytes)));
}

// Hands the browser a file to download, as a link to it would.
function download(name: string, text: string): void {
  const url = URL.createObjectURL(new Blob([text], { type: "application/x-brevanta" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // Some browsers read the file only after the click has returned.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

function modalOpen(): boolean {
  return document.querySelector("dialog:modal") !== null;
}
