// Keeps the page's files so that the game starts offline once it has loaded. The cache is named
// after this build (the build writes its stamp below): a new build is fetched whole, then replaces it.
const CACHE = "wallop-@BUILD@";
const FILES = ["./", "index.html", "wallop-page.js", "wallop.js", "wallop.wasm", "wallop.data",
               "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("wallop-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept copy first; the network for anything else. A page's address with its settings
// (?autoplay&seed=1) is the same page.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, {ignoreSearch: request.mode === "navigate"}))
    .then((kept) => kept || fetch(request)));
});
