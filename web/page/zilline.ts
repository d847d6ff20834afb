// A bracket of the dimension panel: the chosen edges of a rectangle, one
// pixel wide, each covering the corner where it starts and leaving out the
// one where it ends, walked clockwise from the top-left corner. Drawn as
// exact rectangles in a vector picture, so they stay sharp at any zoom.

export const enum Edge {
  Left = 1,
  Top = 2,
  Right = 4,
  Bottom = 8,
}

// The rectangles [x, y, width, height] that the edges cover in a control of
// width w and height h.
export function edgeRects(w: number, h: number, edges: number): [number, number, number, number][] {
  if (w <= 0 || h <= 0) return [];
  const rects: [number, number, number, number][] = [];
  if (edges & Edge.Top && w > 1) rects.push([0, 0, w - 1, 1]);
  if (edges & Edge.Right && h > 1) rects.push([w - 1, 0, 1, h - 1]);
  if (edges & Edge.Bottom && w > 1) rects.push([1, h - 1, w - 1, 1]);
  if (edges & Edge.Left && h > 1) rects.push([0, 1, 1, h - 1]);
  return rects;
}

export function drawZilLine(svg: SVGSVGElement, w: number, h: number, edges: number): void {
  const ns = "http://www.w3.org/2000/svg";
  svg.setAttribute("width", String(w));
  svg.setAttribute("height", String(h));
  svg.setAttribute("viewBox", `0 0 ${w} ${h}`);
  svg.replaceChildren(
    ...edgeRects(w, h, edges).map(([x, y, width, height]) => {
      const rect = document.createElementNS(ns, "rect");
      rect.setAttribute("x", String(x));
      rect.setAttribute("y", String(y));
      rect.setAttribute("width", String(width));
      rect.setAttribute("height", String(height));
      return rect;
    }),
  );
}
