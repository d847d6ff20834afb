// The floor of the page's start: the same WebAssembly file, loaded and
// started by the same glue, then one empty grid named as the page's result
// grid, and nothing else.
import createBrevantaCore from "./brevanta-core.js";

await createBrevantaCore();
const grid = document.createElement("div");
grid.setAttribute("role", "grid");
grid.setAttribute("aria-label", "Result");
document.body.append(grid);
