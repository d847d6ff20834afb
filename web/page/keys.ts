// Turns a browser's key event into what the core's key filter takes: the
// key's name or text, and whether Ctrl or the Command/Windows key is held.
// AltGr reports Ctrl and Alt together and types the character it shows.

import type { KeyVerdict } from "./core.js";

export type KeyJudge = (key: string, ctrl: boolean, meta: boolean) => KeyVerdict;

export function judgeKey(judge: KeyJudge, event: KeyboardEvent): KeyVerdict {
  if (event.isComposing) return { typed: false, kept: true, selectAll: false };
  const altGraph = event.getModifierState("AltGraph") || (event.ctrlKey && event.altKey);
  // Ctrl with a letter is judged by the letter's key, whatever the layout
  // types there: Ctrl+V is Ctrl+V on any keyboard.
  const letter = /^Key([A-Z])$/.exec(event.code);
  const key = event.ctrlKey && !altGraph && letter ? letter[1]!.toLowerCase() : event.key;
  return judge(key, event.ctrlKey && !altGraph, event.metaKey);
}

// Text that came without a key event the filter saw (a tablet's on-screen
// keyboard, an input method): whether every character of it goes through.
export function textKept(judge: KeyJudge, text: string, onSelectAll: () => void = () => {}): boolean {
  let kept = true;
  for (const ch of text) {
    const verdict = judge(ch, false, false);
    if (verdict.selectAll) onSelectAll();
    if (verdict.typed && !verdict.kept) kept = false;
  }
  return kept;
}

// Where a list's keys take its current item: the arrows one on, Page Up
// and Down `page` items, Home and End the ends, clamped into the list; from
// no current item yet (-1), an arrow goes to the first. null for any
// other key, and in an empty list.
export function listKeyTarget(key: string, at: number, count: number, page: number): number | null {
  let to: number;
  switch (key) {
    case "ArrowDown":
      to = at < 0 ? 0 : at + 1;
      break;
    case "ArrowUp":
      to = at < 0 ? 0 : at - 1;
      break;
    case "PageDown":
      to = at + page;
      break;
    case "PageUp":
      to = at - page;
      break;
    case "Home":
      to = 0;
      break;
    case "End":
      to = count - 1;
      break;
    default:
      return null;
  }
  return count === 0 ? null : Math.max(0, Math.min(count - 1, to));
}
