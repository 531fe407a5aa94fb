// What the browser test and the measurements share: a static server for the built page on
// loopback, Debian's Chromium started headless on it, a page opened and waited for, a condition
// polled until it holds.
"use strict";
const fs = require("fs");
const os = require("os");
const http = require("http");
const path = require("path");
const { execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");

// The value after --name on the command line, or the fallback.
function option(name, fallback) {
  const at = process.argv.indexOf("--" + name);
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

// A static server for the site, on loopback only.
const TYPES = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
               ".png": "image/png", ".webmanifest": "application/manifest+json"};
function serve(site) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(site, name === "/" ? "index.html" : path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache"});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", "command -v " + name]).toString().trim();
    } catch (e) {}
  }
  throw new Error("no chromium on PATH (set CHROMIUM to a Chromium or Chrome executable)");
}

async function launch(profile = fs.mkdtempSync(path.join(os.tmpdir(), "wallop-profile-"))) {
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
                "--autoplay-policy=no-user-gesture-required"];
  // Chromium will not start its sandbox as root; users' machines keep it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({executablePath: chromiumPath(), headless: true, args, userDataDir: profile,
                           protocolTimeout: 240000});
}

const PHONE = {width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true};

async function open(browser, url, viewport = PHONE) {
  const page = await browser.newPage();
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => window.wallop && window.wallop.firstFrameAt !== null, {timeout: 60000});
  return {page, lines};
}

const state = (page) => page.evaluate(() => window.wallop.state());

async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}


module.exports = { option, serve, launch, open, until, state, PHONE };
