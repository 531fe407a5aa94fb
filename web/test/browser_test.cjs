#!/usr/bin/env node
// The browser build played in Debian's Chromium, headless, through the DevTools protocol:
//   node browser_test.cjs --site build/web --case touch|autoplay|close|offline [--shots DIR]
// Each case serves the site on 127.0.0.1 (a port of its own), starts a browser with a fresh profile
// and exits 0 when it passed, 1 with the reason otherwise.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { option, serve, launch, open, until, state, PHONE } = require("./page.cjs");

const site = path.resolve(option("site", "build/web"));
const which = option("case", "touch");
const shots = option("shots", "");

function fail(message) {
  throw new Error(message);
}

async function shoot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, {recursive: true});
  await page.screenshot({path: path.join(shots, name + ".png")});
}

// Real touch events through the DevTools protocol, whose touchPoints are the fingers down after
// each event (a finger left out of a move is lifted; an end lifts them all): a finger down, moved in
// steps, then lifted by the returned release.
async function drag(cdp, from, to, steps = 8) {
  const touch = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints});
  await touch("touchStart", [{x: from.x, y: from.y, id: 0}]);
  let at = from;
  for (let i = 1; i <= steps; ++i) {
    at = {x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps, id: 0};
    await touch("touchMove", [at]);
  }
  return {
    // A second finger down and up while the first stays.
    second: async () => {
      await touch("touchStart", [at, {x: 40, y: 40, id: 1}]);
      await touch("touchMove", [at]);
    },
    release: () => touch("touchEnd", []),
  };
}

// A finger taps the menu away, then drags and lets go: the ball knocks bricks loose. A second finger
// put down while the first aims is ignored.
async function touchCase(browser, base) {
  for (const viewport of [PHONE, {width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true}]) {
    const {page, lines} = await open(browser, base + "/?seed=3", viewport);
    const size = viewport.width + "x" + viewport.height;
    let s = await state(page);
    if (s.phase !== "menu") fail("a fresh page should show the menu, got " + s.phase);
    await shoot(page, "menu-" + size);
    const sounding = () => page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext &&
                                                       Module.SDL2.audioContext.state === "running"));
    if (await sounding()) fail("the page played sound before its first touch");
    await page.touchscreen.tap(viewport.width / 2, viewport.height * 0.45);
    await until("the menu to close", async () => (await state(page)).phase === "play", 10);
    // Browsers let a page sound only after a gesture: the first touch opens the game's audio.
    await until("the sound to start at the first touch", sounding, 10);
    await until("time to run at its normal speed", async () => (await state(page)).timeScale >= 0.9, 10);

    const standingAtStart = (await state(page)).standing;
    const cdp = await page.target().createCDPSession();
    let knocked = false;
    for (let attempt = 0; attempt < 6 && !knocked; ++attempt) {
      // Up and to the right, from the player toward the wall, at a few angles.
      const x = viewport.width * 0.5, y = viewport.height * 0.75;
      const angle = [50, 40, 60, 45, 55, 35][attempt] * Math.PI / 180;
      const length = 0.3 * Math.min(viewport.width, viewport.height);
      const finger = await drag(cdp, {x, y}, {x: x + length * Math.cos(angle), y: y - length * Math.sin(angle)});
      const aiming = await state(page);
      if (aiming.timeScale >= 0.9) fail("time should slow while a finger aims, time scale " + aiming.timeScale);
      if (attempt === 0) {
        // A second finger while the first aims: nothing happens until the first lifts.
        await finger.second();
        await new Promise((resolve) => setTimeout(resolve, 200));
        if ((await state(page)).timeScale >= 0.9) fail("a second finger's lift ended the first finger's aim");
        await shoot(page, "aim-" + size);
      }
      await finger.release();
      knocked = await until("the ball to land", async () => {
        const now = await state(page);
        return now.standing < standingAtStart ? true : now.timeScale >= 0.9 && now.frames > aiming.frames + 200 ? "missed" : false;
      }, 60) === true;
    }
    if (!knocked) fail("six throws at " + size + " knocked no brick loose; console:\n" + lines.join("\n"));
    s = await state(page);
    if (s.bricksPlayer + s.standing > s.bricks || s.standing >= standingAtStart)
      fail("the state after a hit does not add up: " + JSON.stringify(s));

    // A hidden tab stops the game; shown again, it waits on the pause panel, and resumed (Escape
    // here) it goes on from where it was.
    const hide = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, "hidden", {value: hidden, configurable: true});
      Object.defineProperty(document, "visibilityState", {value: hidden ? "hidden" : "visible", configurable: true});
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await hide(true);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const hidden = await state(page);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const later = await state(page);
    if (later.time !== hidden.time) fail("game time ran in a hidden tab: " + hidden.time + " s, then " + later.time + " s");
    await hide(false);
    await new Promise((resolve) => setTimeout(resolve, 500));
    if ((await state(page)).time !== later.time) fail("the game went on behind its pause panel");
    await page.keyboard.press("Escape");
    await until("the game to go on", async () => (await state(page)).time > later.time, 10);
    if ((await state(page)).time > later.time + 0.5) fail("the game jumped over the time the tab was hidden");

    // Turned to landscape, the canvas follows at the device's pixel ratio.
    const turned = {...viewport, width: viewport.height, height: viewport.width};
    await page.setViewport(turned);
    await until("the canvas to follow the turn", () => page.evaluate((w, h) => {
      const canvas = document.getElementById("canvas");
      return canvas.width === Math.round(w * devicePixelRatio) && canvas.height === Math.round(h * devicePixelRatio);
    }, turned.width, turned.height), 10);
    await new Promise((resolve) => setTimeout(resolve, 500));
    await shoot(page, "landscape-" + turned.width + "x" + turned.height);
    await page.close();
  }
}

// Once loaded, the page starts with no network: its service worker has every file.
async function offlineCase(browser, base) {
  const {page} = await open(browser, base + "/");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until("the service worker to control the page", async () => {
    await page.reload();
    return page.evaluate(() => navigator.serviceWorker.controller !== null);
  }, 30);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.wallop && window.wallop.firstFrameAt !== null, {timeout: 60000});
  if ((await state(page)).phase !== "menu") fail("offline, the page did not start the game");
}

const firstLine = (lines) => lines.find((line) => /^level \d+: /.test(line));

// The autopilot wins a level at full speed; the same address gives the same lines in a fresh profile;
// a reload of the page finds the next level and the coins.
async function autoplayCase(browser, base) {
  const url = base + "/?autoplay&fast&seed=1&levels=1";
  const runs = [];
  for (let run = 0; run < 2; ++run) {
    const context = await browser.createBrowserContext();  // storage of its own: a fresh save
    const {page, lines} = await open(context, url);
    await until("the autoplayed level to end", () => page.evaluate(() => window.wallop.exitCode !== null), 120);
    const exitCode = await page.evaluate(() => window.wallop.exitCode);
    if (exitCode !== 0) fail("the autoplay run ended with " + exitCode + ":\n" + lines.join("\n"));
    const line = firstLine(lines);
    if (!line || !/player won/.test(line)) fail("the autopilot did not win level 1: " + (line || lines.join("\n")));
    const json = lines.find((l) => l.startsWith("{"));
    if (!json) fail("no state line after the level");
    runs.push({line, json: JSON.parse(json)});
    if (run === 0) {
      await shoot(page, "autoplay-end-540x960");
      await page.goto(base + "/");
      await page.waitForFunction(() => window.wallop && window.wallop.firstFrameAt !== null, {timeout: 60000});
      const after = await state(page);
      if (after.level !== 1) fail("after a reload the game should open on level index 1, got " + after.level);
      const reward = Number(/reward (\d+)/.exec(line)[1]);
      if (after.coins !== reward || reward <= 0) fail("after a reload the coins should be " + reward + ", got " + after.coins);
    }
    await context.close();
  }
  if (runs[0].line !== runs[1].line) fail("the same address played differently:\n" + runs[0].line + "\n" + runs[1].line);
  for (const key of ["frames", "coins", "level", "bricks"])
    if (runs[0].json[key] !== runs[1].json[key]) fail("the state lines differ in " + key);
}

// A tab closed the moment a won level's line is printed keeps what it had stored: the browser's
// storage is copied in that very call, the page and the browser are closed, and a fresh browser given
// only that copy opens the next level with the coins.
async function closeCase(base) {
  let browser = await launch();
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  await page.evaluateOnNewDocument(() => {
    const log = console.log;
    console.log = function (text) {
      if (!window.storedAtWin && /^level \d+: /.test(text)) {
        window.storedAtWin = {line: text, items: {}};
        for (let i = 0; i < localStorage.length; ++i)
          window.storedAtWin.items[localStorage.key(i)] = localStorage.getItem(localStorage.key(i));
      }
      return log.apply(console, arguments);
    };
  });
  await page.goto(base + "/?autoplay&fast&seed=1&levels=2");
  await until("the first level's line", () => page.evaluate(() => window.storedAtWin), 120);
  const stored = await page.evaluate(() => window.storedAtWin);
  await page.close();
  await browser.close();

  browser = await launch();
  try {
    const fresh = await open(browser, base + "/");
    if ((await state(fresh.page)).level !== 0) fail("a fresh profile should start at level index 0");
    await fresh.page.evaluate((items) => {
      localStorage.clear();
      for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
    }, stored.items);
    await fresh.page.reload();
    await fresh.page.waitForFunction(() => window.wallop && window.wallop.firstFrameAt !== null, {timeout: 60000});
    const after = await state(fresh.page);
    const reward = Number(/reward (\d+)/.exec(stored.line)[1]);
    if (after.level !== 1 || after.coins !== reward)
      fail("closed right after \"" + stored.line + "\", the page reopened on level index " + after.level + " with " +
           after.coins + " coins");
  } finally {
    await browser.close();
  }
}

(async () => {
  if (!fs.existsSync(path.join(site, "wallop.wasm"))) fail(site + " holds no browser build; run scripts/web.sh first");
  const server = await serve(site);
  const base = "http://127.0.0.1:" + server.address().port;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "wallop-profile-"));
  let browser = null;
  try {
    if (which === "close") {
      await closeCase(base);
    } else {
      browser = await launch(profile);
      if (which === "touch") await touchCase(browser, base);
      else if (which === "autoplay") await autoplayCase(browser, base);
      else if (which === "offline") await offlineCase(browser, base);
      else fail("unknown case " + which);
    }
    console.log("browser " + which + ": passed");
  } finally {
    if (browser) await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
})().catch((error) => {
  console.error("browser " + which + ": " + error.message);
  process.exit(1);
});
