// The core's WebAssembly module as the page's Core: loads it, chooses the
// language (the catalog fetched from the site and handed to the core as
// bytes), starts the workbench's session and turns the module's calls into
// the page's.

import type { ProgramColours, Rgb } from "./colours.js";
import type {
  AboutTexts,
  BoxId,
  Core,
  ErrorBoxTexts,
  GridId,
} from "./core.js";
import createBrevantaCore from "./brevanta-core.js";

// The languages the user asks for, first choice first: ?lang=de, then the
// browser's.
export function wantedLanguages(search: string, browser: readonly string[]): { requested: string; preferred: string[] } {
  return { requested: new URLSearchParams(search).get("lang") ?? "", preferred: [...browser] };
}

function rgbText([r, g, b]: Rgb): string {
  return `#${[r, g, b].map((v) => v.toString(16).padStart(2, "0")).join("")}`;
}

export async function loadCore(wanted: { requested: string; preferred: string[] }): Promise<Core> {
  const module = await createBrevantaCore();
  let language = module.pageLanguage(wanted.requested, wanted.preferred);
  const path = module.catalogPath(language);
  if (path) {
    // A catalog that cannot be had leaves the page in English, never blank.
    try {
      const response = await fetch(path);
      if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
      if (!module.useLanguage(language, new Uint8Array(await response.arrayBuffer()))) language = "en";
    } catch (failure) {
      console.warn(failure);
      language = "en";
    }
  }
  const start = module.startSession();
  if (!start.session) throw new Error(start.outcome.error);
  const session = start.session;
  const main = module.windowWords("main");
  const about = module.windowWords("about");
  const words = (window: typeof main, control: string) => {
    const shown = window[control];
    if (!shown) throw new Error(`the core has no words for ${control}`);
    return { text: shown.caption || shown.name, description: shown.description };
  };
  return {
    language,
    module,
    session,
    windowWords: () => main,
    about: (): AboutTexts => {
      const w = (control: string) => words(about, control);
      return {
        caption: w("Form2").text,
        name: w("Label1").text,
        purpose: w("Label2").text,
        author: w("Label3").text,
        date: w("Label4").text,
        ok: w("Button1").text,
        iconName: w("Image1").text,
        description: module.aboutText(),
        descriptions: {
          name: w("Label1").description,
          purpose: w("Label2").description,
          author: w("Label3").description,
          date: w("Label4").description,
          ok: w("Button1").description,
        },
      };
    },
    errorBox: (): ErrorBoxTexts => module.errorBox(),
    coloursFor: (window: Rgb, field: Rgb): ProgramColours | null => module.coloursFor(rgbText(window), rgbText(field)),

    grid: (id) => session.grid(id),
    box: (id) => session.box(id),
    boxItems: () => module.boxItems(),
    boxMaxLength: () => module.boxMaxLength(),
    label: (id) => session.label(id),
    goEnabled: () => session.butGoEnabled(),
    log: () => session.log(),
    logLines: () => session.logLines(),
    keyPress: (control: GridId | BoxId, key, ctrl, meta) =>
      session.keyPress(control, key, ctrl, meta) ?? { typed: true, kept: false, selectAll: false },

    setCurrentCell: (id, col, row) => session.setCurrentCell(id, col, row),
    setCellText: (id, col, row, text) => session.setCellText(id, col, row, text),
    setBoxText: (id, text) => session.setBoxText(id, text),
    butGoClick: () => session.butGoClick(),
    copyToMatrix: (matrix) => (matrix === 1 ? session.Button1Click() : session.Button2Click()),
    memo1DblClick: () => session.Memo1DblClick(),
    selectLogLine: (index) => session.selectLogLine(index),
  };
}
