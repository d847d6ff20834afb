// Keeps the whole site for use without the network, as one set of files of
// one version. The build writes the version and every file's SHA-256 into
// SITE below. A new version is fetched whole into a cache of its own and
// each file checked against its hash before the worker may take over, so a
// server caught halfway through an upload can never leave a mix of old and
// new files: the old set stays in use until a complete new one is in
// place, then the old caches go.

/// <reference lib="webworker" />
const worker = self as unknown as ServiceWorkerGlobalScope;

interface Site {
  version: string;
  files: Record<string, string>; // path relative to the worker -> SHA-256, hex
}

const SITE: Site = JSON.parse("__BREVANTA_SITE__") as Site;
const kPrefix = "brevanta-";
const cacheName = kPrefix + SITE.version;

function hex(digest: ArrayBuffer): string {
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join("");
}

async function fetchChecked(cache: Cache, path: string, expected: string): Promise<void> {
  const url = new URL(path, worker.registration.scope);
  // Past the browser's HTTP cache, which may still hold the old file.
  const response = await fetch(url, { cache: "no-store", credentials: "same-origin" });
  if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
  const body = await response.clone().arrayBuffer();
  const actual = hex(await crypto.subtle.digest("SHA-256", body));
  if (actual !== expected) throw new Error(`${path}: not the file of this version`);
  await cache.put(url, response);
}

worker.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      try {
        await Promise.all(Object.entries(SITE.files).map(([path, hash]) => fetchChecked(cache, path, hash)));
      } catch (failure) {
        // Nothing of an incomplete set is kept; the old worker stays.
        await caches.delete(cacheName);
        throw failure;
      }
    })(),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys())
        if (name.startsWith(kPrefix) && name !== cacheName) await caches.delete(name);
      await worker.clients.claim();
    })(),
  );
});

worker.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(worker.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(cacheName);
      // The page itself, whatever its query (?lang=de) or however its
      // folder is named.
      const page = request.mode === "navigate" || url.pathname === scope.pathname;
      const key = page ? new URL("index.html", scope) : new URL(url.pathname, scope);
      const cached = await cache.match(key);
      return cached ?? fetch(request);
    })(),
  );
});
