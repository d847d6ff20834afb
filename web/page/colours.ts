// The program's own colours for the background they stand on: the core
// keeps the designed blue and red exactly on a light window and lightens
// them on a dark one until they are readable (4.5 : 1 for the status
// lines, 3 : 1 for the brackets and the mark frame). The page only tells
// it what colour its window and grids really are, and follows the
// browser's switch between light and dark.

import type { ProgramColours } from "./brevanta-core.js";

export type { ProgramColours };
export type Rgb = [number, number, number];

// "rgb(240, 240, 240)" or "rgba(...)" as getComputedStyle gives colours.
export function parseRgb(css: string): Rgb {
  const parts = /rgba?\(\s*([\d.]+)[\s,]+([\d.]+)[\s,]+([\d.]+)/.exec(css);
  if (!parts) return [255, 255, 255];
  return [Number(parts[1]), Number(parts[2]), Number(parts[3])].map((v) => Math.round(v)) as Rgb;
}

export function followColours(
  root: HTMLElement,
  window: HTMLElement,
  field: HTMLElement,
  coloursFor: (window: Rgb, field: Rgb) => ProgramColours | null,
): void {
  const apply = () => {
    const colours = coloursFor(
      parseRgb(getComputedStyle(window).backgroundColor),
      parseRgb(getComputedStyle(field).backgroundColor),
    );
    if (!colours) return;
    root.style.setProperty("--stat1", colours.stat1);
    root.style.setProperty("--stat2", colours.stat2);
    root.style.setProperty("--zil1", colours.zilLine1);
    root.style.setProperty("--zil2", colours.zilLine2);
    root.style.setProperty("--mark-frame", colours.markFrame);
    root.style.setProperty("--mark-tint", colours.markTint);
    root.style.setProperty("--mark-text", colours.markText);
    root.style.setProperty("--right-frame", colours.rightFrame);
    root.style.setProperty("--right-tint", colours.rightTint);
    root.style.setProperty("--right-sign", colours.rightSign);
    root.style.setProperty("--wrong-frame", colours.wrongFrame);
    root.style.setProperty("--wrong-tint", colours.wrongTint);
    root.style.setProperty("--wrong-sign", colours.wrongSign);
  };
  apply();
  for (const query of ["(prefers-color-scheme: dark)", "(forced-colors: active)", "(prefers-contrast: more)"])
    matchMedia(query).addEventListener("change", apply);
}
