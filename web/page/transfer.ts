// Copy and paste: Copy matrix, Paste matrix, the worked product as text,
// LaTeX or Markdown, and the step log, in the program's menu and on the
// desktop's keys. The core makes every text that goes to the clipboard,
// reads every text that comes from it, and words every sentence and
// refusal; the page carries the texts to and from the browser's clipboard.
//
// Paste matrix reads the clipboard through the asynchronous clipboard API,
// which may ask the user first. Its keys in an edit field take the
// browser's own way instead: the browser pastes on them (as plain text)
// and hands the page the clipboard's text in a paste event, without asking
// anything; the page takes that text for Paste matrix, and the field gets
// nothing. Every other paste in a cell or a box (the field's own menu,
// Shift+Insert, the browser's Edit menu) puts the text into that one field,
// as on the desktop; Ctrl+V there pastes nothing, as the key filter has it.

import type { ClipboardCopy } from "./brevanta-core.js";
import type { Outcome } from "./core.js";
import type { FeatureHost } from "./features.js";
import type { MenuInvocation, MenuPlace } from "./menu.js";

const copyKeys = "Control+Shift+C";
const pasteKeys = "Control+Shift+V";

// The places whose matrix Copy matrix and Paste matrix show for: the
// grids, and the boxes, which stand for their matrix. The result takes no
// paste.
const matrixPlaces: ReadonlySet<MenuPlace> = new Set(["m1", "m2", "m3", "rows1", "cols1", "rows2", "cols2"]);
const factorPlaces: ReadonlySet<MenuPlace> = new Set(["m1", "m2", "rows1", "cols1", "rows2", "cols2"]);

// The browser has no clipboard for the page at all (a page served over plain
// http): there is no reason of its own to tell.
class NoClipboard extends Error {}

// The browser's reason for a refusal, as its error gives it.
function reasonOf(failure: unknown): string {
  return failure instanceof NoClipboard ? "" : failure instanceof Error ? failure.message : String(failure);
}

// Writes through a copy event, the way a page copies where the asynchronous
// API is missing or refused: the browser asks the page what to copy.
function copyByEvent(text: string, html: string): boolean {
  const fill = (event: ClipboardEvent) => {
    event.preventDefault();
    event.clipboardData?.setData("text/plain", text);
    if (html) event.clipboardData?.setData("text/html", html);
  };
  document.addEventListener("copy", fill, { capture: true });
  try {
    return document.execCommand("copy");
  } finally {
    document.removeEventListener("copy", fill, { capture: true });
  }
}

async function writeClipboard(text: string, html: string): Promise<void> {
  const clipboard = navigator.clipboard as Clipboard | undefined;
  if (!clipboard) {
    if (!copyByEvent(text, html)) throw new NoClipboard();
    return;
  }
  try {
    if (html && typeof ClipboardItem !== "undefined") {
      const blob = (data: string, type: string) => new Blob([data], { type });
      await clipboard.write([new ClipboardItem({ "text/plain": blob(text, "text/plain"), "text/html": blob(html, "text/html") })]);
    } else {
      await clipboard.writeText(text);
    }
  } catch (refusal) {
    if (!copyByEvent(text, html)) throw refusal;
  }
}

// The clipboard's plain text; "" where it holds none (a picture), which
// the core reads as no matrix.
async function readClipboard(): Promise<string> {
  const clipboard = navigator.clipboard as Clipboard | undefined;
  if (!clipboard) throw new NoClipboard();
  if (typeof clipboard.read !== "function") return clipboard.readText();
  for (const item of await clipboard.read())
    if (item.types.includes("text/plain")) return (await item.getType("text/plain")).text();
  return "";
}

function isEditField(element: Element | null): boolean {
  return element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement;
}

export function addTransferFeature(host: FeatureHost): void {
  const { core, menu } = host;
  const { module, session } = core;
  const words = module.transferWords();
  if (!words) return;
  // A longer text is refused unread; the core needs to see only that much
  // of it to say so.
  const longest = module.longestPasteText();

  const copy = async (made: ClipboardCopy) => {
    if (made.outcome.error) {
      host.report(made.outcome);
      return;
    }
    try {
      await writeClipboard(made.text, made.html);
    } catch (refusal) {
      host.report(module.clipboardRefused(session, false, reasonOf(refusal), pasteKeys));
      return;
    }
    host.say([made.announcement]);
  };

  const paste = (place: MenuPlace, text: string): Outcome | null =>
    host.run(() => module.pasteMatrix(session, place, text.length > longest ? text.slice(0, longest + 1) : text));

  // Paste matrix's keys pressed in an edit field: the paste event they
  // bring is Paste matrix's, not the field's.
  let waiting: MenuPlace | null = null;
  document.addEventListener(
    "paste",
    (event) => {
      if (waiting === null) return;
      const place = waiting;
      waiting = null;
      event.preventDefault();
      event.stopPropagation();
      paste(place, event.clipboardData?.getData("text/plain") ?? "");
    },
    true,
  );

  const readAndPaste = async (place: MenuPlace) => {
    let text: string;
    try {
      text = await readClipboard();
    } catch (refusal) {
      host.report(module.clipboardRefused(session, true, reasonOf(refusal), pasteKeys));
      return;
    }
    paste(place, text);
  };

  const pasteMatrix = async (at: MenuInvocation) => {
    // Refused at the result before the clipboard is read, or asked for.
    const target = module.pasteTarget(session, at.place);
    if (target.error) {
      host.report(target);
      return;
    }
    if (at.by === "shortcut" && isEditField(document.activeElement)) {
      at.allowDefault();
      waiting = at.place;
      // The browser fires its paste event right after the key's own
      // handlers, before anything else runs. One that sends none (keys
      // taken by an input method, say) leaves the clipboard to the API.
      setTimeout(() => {
        if (waiting === null) return;
        waiting = null;
        void readAndPaste(at.place).catch((failure: unknown) => host.failed(failure));
      });
      return;
    }
    await readAndPaste(at.place);
  };

  menu.add({
    section: "matrix",
    name: "copy-matrix",
    caption: words.copyMatrix,
    shortcuts: [copyKeys],
    visible: (place) => matrixPlaces.has(place),
    run: (at) => copy(module.copyMatrix(session, at.place)),
  });
  menu.add({
    section: "matrix",
    name: "paste-matrix",
    caption: words.pasteMatrix,
    shortcuts: [pasteKeys],
    visible: (place) => factorPlaces.has(place),
    run: pasteMatrix,
  });
  const products = [
    ["copy-product-text", words.copyProductText, "text"],
    ["copy-product-latex", words.copyProductLatex, "latex"],
    ["copy-product-markdown", words.copyProductMarkdown, "markdown"],
  ] as const;
  for (const [name, caption, format] of products)
    menu.add({ section: "product", name, caption, run: () => copy(module.copyProduct(session, format)) });
  menu.add({ section: "product", name: "copy-step-log", caption: words.copyStepLog, run: () => copy(module.copyStepLog(session)) });
}
