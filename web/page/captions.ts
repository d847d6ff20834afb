// A caption shown with the character Alt takes the focus to marked, as the
// desktop underlines it: the core takes the caption apart.

import type { CaptionParts } from "./brevanta-core.js";

export function showCaption(element: HTMLElement, words: CaptionParts): void {
  if (!words.key) {
    element.textContent = words.caption;
    return;
  }
  const key = document.createElement("span");
  key.className = "access-key";
  key.textContent = words.key;
  element.replaceChildren(words.before, key, words.after);
}
