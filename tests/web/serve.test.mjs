// The static server that `scripts/run --web` and the tests serve the site
// with: it answers with the site's files and their types, and nothing from
// outside the site's folder, however the path is written.

import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { serve } from "../../web/tools/serve.mjs";

// A raw request: the path goes out exactly as written.
function get(port, path, method = "GET") {
  return new Promise((done, failed) => {
    const req = request({ host: "127.0.0.1", port, path, method }, (response) => {
      let body = "";
      response.on("data", (chunk) => (body += chunk));
      response.on("end", () => done({ status: response.statusCode, type: response.headers["content-type"], body }));
    });
    req.on("error", failed);
    req.end();
  });
}

test("the site's files with their types, and nothing outside it", async () => {
  const root = mkdtempSync(join(tmpdir(), "brevanta-serve-"));
  const site = join(root, "site");
  mkdirSync(join(site, "icons"), { recursive: true });
  writeFileSync(join(site, "index.html"), "<!doctype html>page");
  writeFileSync(join(site, "core.wasm"), "wasm");
  writeFileSync(join(root, "secret.txt"), "outside");
  writeFileSync(join(root, "site-other.txt"), "beside");
  const server = await serve(site, 0);
  const port = server.address().port;
  try {
    const cases = [
      ["/", 200, "<!doctype html>page"],
      ["/?lang=de", 200, "<!doctype html>page"],
      ["/icons/../index.html", 200, "<!doctype html>page"],
      ["/core.wasm", 200, "wasm"],
      ["/../secret.txt", 404],
      ["/%2e%2e/secret.txt", 404],
      ["/..%2fsecret.txt", 404],
      ["/icons/..%5c..%5csecret.txt", 404],
      ["/../site-other.txt", 404],
      ["/%2e%2e%2fsite-other.txt", 404],
      ["/index.html%00.png", 404],
      ["/%E0%A4%A", 404],
      ["/icons", 404],
      ["/missing.js", 404],
    ];
    for (const [path, status, body] of cases) {
      const answer = await get(port, path);
      assert.equal(answer.status, status, path);
      if (body !== undefined) assert.equal(answer.body, body, path);
      assert.ok(!answer.body.includes("outside") && !answer.body.includes("beside"), path);
    }
    assert.equal((await get(port, "/core.wasm")).type, "application/wasm");
    assert.equal((await get(port, "/")).type, "text/html; charset=utf-8");
    assert.equal((await get(port, "/index.html", "POST")).status, 405);
    assert.equal((await get(port, "/index.html", "HEAD")).status, 200);
    assert.equal(server.address().address, "127.0.0.1", "this machine only");
  } finally {
    server.close();
    rmSync(root, { recursive: true, force: true });
  }
});
