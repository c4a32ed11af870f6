// The page's service worker: keeps every file of one build, so that the game starts and plays
// with no network at all. The build writes in its version and its files (cmake/WebSite.cmake).
// A new build is a new cache: it is filled beside the old one, takes over once no page of the old
// build is open, and the old cache is deleted then, so files of two builds never mix.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `bonbonia-${VERSION}`;

self.addEventListener("install", (event) => {
  // Checked with the server, so that a copy an older build left in the browser is not kept.
  const requests = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("bonbonia-") && name !== CACHE;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept ?? fetch(request)));
});
