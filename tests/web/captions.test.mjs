// The main window's captions in the page in every language, at 100 % and
// at 200 % of the browser's zoom: each shows whole, none is covered by a
// control, and a caption stands at least 4 pixels before the box it names,
// as on the desktop, where a longer caption (Spanish "Columnas") moves left
// into the free room rather than up to its box. English stays where the
// designer put it.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openSite } from "./harness.mjs";

let session;
let cdp;
before(async () => {
  session = await openSite();
  cdp = await session.page.context().newCDPSession(session.page);
});
after(async () => {
  await cdp?.detach();
  await session?.close();
});

// The browser's zoom, as Chromium zooms a page: device pixels per CSS pixel.
async function zoom(factor) {
  await cdp.send("Emulation.setDeviceMetricsOverride", {
    width: Math.round(800 / factor),
    height: Math.round(600 / factor),
    deviceScaleFactor: factor,
    mobile: false,
  });
}

// Every caption of the main window: where its text is, what covers it, how
// far it stands from the box it names.
function measure() {
  const form = document.getElementById("Form1");
  const controls = [...form.querySelectorAll(".grid, .combo, button, .log, #Panel1")].filter((c) => c.offsetParent);
  return [...form.querySelectorAll(".label")]
    .filter((label) => label.offsetParent && label.textContent.trim() && !label.closest("dialog"))
    .map((label) => {
      const range = document.createRange();
      range.selectNodeContents(label);
      const text = range.getBoundingClientRect();
      const box = label.getBoundingClientRect();
      const covering = controls
        .filter((control) => !control.contains(label))
        .filter((control) => {
          const r = control.getBoundingClientRect();
          return r.left < text.right - 0.5 && r.right > text.left + 0.5 && r.top < text.bottom - 0.5 && r.bottom > text.top + 0.5;
        })
        .map((control) => control.id);
      const buddy = label.htmlFor ? document.getElementById(label.htmlFor)?.closest(".combo") : null;
      return {
        id: label.id,
        text: label.textContent,
        cut: text.left < box.left - 0.5 || text.right > box.right + 0.5 || label.scrollWidth > label.clientWidth + 1,
        covering,
        room: buddy ? buddy.getBoundingClientRect().left - text.right : null,
        left: box.left - form.getBoundingClientRect().left,
      };
    });
}

for (const factor of [1, 2])
  test(`at ${factor * 100} % every caption shows whole, uncovered, 4 pixels or more before its box`, async () => {
    await zoom(factor);
    const rooms = {};
    for (const lang of ["en", "de", "es"]) {
      const page = await session.load(`/?lang=${lang}`);
      const captions = await page.evaluate(measure);
      assert.ok(captions.length >= 10, `${lang}: the captions were found`);
      for (const caption of captions) {
        assert.equal(caption.cut, false, `${lang}: ${caption.id} "${caption.text}" is cut off`);
        assert.deepEqual(caption.covering, [], `${lang}: ${caption.id} "${caption.text}" is covered`);
        if (caption.room !== null)
          assert.ok(caption.room >= 4 - 0.01, `${lang}: ${caption.id} "${caption.text}" stands ${caption.room} px before its box`);
      }
      rooms[lang] = Object.fromEntries(captions.filter((c) => c.room !== null).map((c) => [c.id, c.left]));
    }
    // Where the English captions fit, they stay at the designer's places.
    assert.deepEqual(rooms.en, { Label10: 8, Label11: 200, Label12: 360, Label13: 552 });
    // The Spanish "Columnas" needed the room.
    assert.ok(rooms.es.Label11 < 200 && rooms.es.Label13 < 552, JSON.stringify(rooms.es));
  });
