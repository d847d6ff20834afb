// Puts the site together in one folder of static files:
//
//   node build-site.mjs --site DIR --page SRC --scripts JS --icons XPM_DIR
//
// SRC is web/page (index.html, style.css, the manifest), JS the compiled
// page (tsc's output, the service worker among it), XPM_DIR the project's
// icon drawings. The core (brevanta-core.js and .wasm) and its catalogs
// (locale/) are in DIR already: their own build writes them there.
// Last, the service worker gets the version: a hash over every file of the
// site with each file's own hash, which it checks as it keeps them.

import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative, sep } from "node:path";
import { parseArgs } from "node:util";

const { values: args } = parseArgs({
  options: {
    site: { type: "string" },
    page: { type: "string" },
    scripts: { type: "string" },
    icons: { type: "string" },
  },
});
for (const name of ["site", "page", "scripts", "icons"])
  if (!args[name]) throw new Error(`--${name} is missing`);

const site = args.site;
mkdirSync(join(site, "icons"), { recursive: true });

const copy = (from, to) => copyFileSync(from, join(site, to));
// Every style sheet: the window's, and those of the features' dialogs.
const styles = readdirSync(args.page).filter((file) => file.endsWith(".css"));
for (const file of [...styles, "manifest.webmanifest"]) copy(join(args.page, file), file);
// A module that holds only types compiles to nothing and is never loaded.
const modules = readdirSync(args.scripts)
  .filter((file) => file.endsWith(".js") && file !== "sw.js")
  .filter((file) => readFileSync(join(args.scripts, file), "utf8").replace(/export \{\};\s*$/, "").trim())
  .sort();
for (const file of modules) copy(join(args.scripts, file), file);
for (const file of ["brevanta-core.js", "brevanta-core.wasm"])
  if (!existsSync(join(site, file))) throw new Error(`${file} is not in ${site}: build the core first`);

// The modules import each other a level at a time, and the core's glue
// fetches its .wasm only once it runs: listed in the page, all of them are
// fetched at once.
const preloads = [
  ...[...modules, "brevanta-core.js"].map((file) => `<link rel="modulepreload" href="${file}">`),
  '<link rel="preload" href="brevanta-core.wasm" as="fetch" type="application/wasm" crossorigin>',
].join("\n");
const page = readFileSync(join(args.page, "index.html"), "utf8");
const marker = /<!-- preloads:[^]*?-->/;
if (!marker.test(page)) throw new Error("index.html has no place for the preloads");
writeFileSync(join(site, "index.html"), page.replace(marker, preloads));

// The icons, from the drawings with netpbm: the pixels and the mask of
// transparent ones, each enlarged by whole pixels, so that the larger icons
// show the same picture, square for square.
function icon(drawing, factor, output) {
  const work = mkdtempSync(join(tmpdir(), "brevanta-icon-"));
  try {
    const pixels = join(work, "pixels.ppm");
    const mask = join(work, "mask.pbm");
    writeFileSync(pixels, execFileSync("xpmtoppm", [`--alphaout=${mask}`, drawing]));
    let [shown, alpha] = [pixels, mask];
    if (factor > 1) {
      shown = join(work, "large.ppm");
      alpha = join(work, "large-mask.pbm");
      writeFileSync(shown, execFileSync("pnmenlarge", [String(factor), pixels]));
      writeFileSync(alpha, execFileSync("pnmenlarge", [String(factor), mask]));
    }
    writeFileSync(join(site, "icons", output), execFileSync("pnmtopng", ["-compression=9", `-alpha=${alpha}`, shown]));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
icon(join(args.icons, "brevanta-16.xpm"), 1, "brevanta-16.png");
icon(join(args.icons, "brevanta-32.xpm"), 1, "brevanta-32.png");
icon(join(args.icons, "brevanta-32.xpm"), 6, "brevanta-192.png");
icon(join(args.icons, "brevanta-32.xpm"), 16, "brevanta-512.png");

// Every file of the site but the worker, by its path with "/".
function walk(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? walk(path) : [path];
  });
}
const files = {};
for (const path of walk(site).sort()) {
  const name = relative(site, path).split(sep).join("/");
  if (name === "sw.js") continue;
  files[name] = createHash("sha256").update(readFileSync(path)).digest("hex");
}
const version = createHash("sha256")
  .update(Object.entries(files).map(([name, hash]) => `${hash}  ${name}\n`).join(""))
  .digest("hex")
  .slice(0, 16);

const worker = readFileSync(join(args.scripts, "sw.js"), "utf8");
const placeholder = '"__BREVANTA_SITE__"';
if (!worker.includes(placeholder)) throw new Error("sw.js has no place for the site's version");
// A JSON text inside a JavaScript string literal.
writeFileSync(join(site, "sw.js"), worker.replace(placeholder, JSON.stringify(JSON.stringify({ version, files }))));
console.log(`Site ${version}: ${Object.keys(files).length} files in ${site}`);
