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
