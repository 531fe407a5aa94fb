#!/usr/bin/env node
// Measures the browser build in Debian's Chromium, headless, for the README and release notes:
//   NODE_PATH=build/web-test/npm/node_modules node web/test/measure.cjs --site build/web [--level 21]
// first frame after the page starts loading; CPU time of a frame of autoplayed play on a level (p50,
// p99 over 600 frames); `fast` autoplay in game seconds per real second; memory over 20 levels; the
// compressed size of every served file.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { option, serve, launch, open, until } = require("./page.cjs");

const site = path.resolve(option("site", "build/web"));
const level = Number(option("level", "21"));  // the largest shipped wall: 30 x 30

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};

(async () => {
  const server = await serve(site);
  const base = "http://127.0.0.1:" + server.address().port;
  const browser = await launch();
  const report = {};
  try {
    // First frame: a fresh context, so nothing is cached.
    let context = await browser.createBrowserContext();
    let {page} = await open(context, base + "/");
    report.firstFrameMs = await page.evaluate(() => window.wallop.firstFrameAt);
    await context.close();

    // Frames on the largest wall at the browser's own pace: autoplayed play, and beside it the menu
    // standing still, which does next to nothing and so shows what the machine adds.
    report.frameCpuMs = {level};
    for (const [name, url, phase] of [["play", "/?autoplay&seed=1&level=", "play"], ["standing menu", "/?seed=1&level=", "menu"]]) {
      context = await browser.createBrowserContext();
      ({page} = await open(context, base + url + level));
      await until(phase, async () => (await page.evaluate(() => window.wallop.state().phase)) === phase, 60);
      const from = await page.evaluate(() => window.wallop.frames.length);
      await until("600 frames", () => page.evaluate((n) => window.wallop.frames.length >= n, from + 600), 300);
      const frames = await page.evaluate((n) => window.wallop.frames.slice(n, n + 600), from);
      report.frameCpuMs[name] = {p50: quantile(frames, 0.5), p99: quantile(frames, 0.99), worst: Math.max(...frames)};
      await context.close();
    }

    // Twenty levels at full speed: game seconds per real second, and memory as the levels go by.
    context = await browser.createBrowserContext();
    const run = await open(context, base + "/?autoplay&fast&seed=1&levels=20");
    const started = Date.now();
    const memory = [];
    let seen = 0;
    await until("twenty levels", async () => {
      const levelLines = run.lines.filter((line) => /^level \d+: /.test(line)).length;
      if (levelLines > seen) {
        seen = levelLines;
        memory.push(await run.page.evaluate(() => ({wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0})));
      }
      // The state line comes last, after the last level's.
      return run.lines.some((line) => line.startsWith("{"));
    }, 1200);
    const exitCode = await run.page.evaluate(() => window.wallop.exitCode);
    if (exitCode !== 0) throw new Error("the twenty-level run ended with exit code " + exitCode);
    const seconds = (Date.now() - started) / 1000;
    seen = run.lines.filter((line) => /^level \d+: /.test(line)).length;
    const end = JSON.parse(run.lines.find((line) => line.startsWith("{")));
    report.fast = {levels: seen, gameSeconds: end.time, realSeconds: seconds, gameSecondsPerSecond: end.time / seconds};
    report.memoryMiB = memory.map((m) => ({wasm: +(m.wasm / 1048576).toFixed(1), js: +(m.js / 1048576).toFixed(1)}));
    report.lines = run.lines.filter((line) => /^level \d+: /.test(line));
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
  report.downloadGzip9 = {};
  let total = 0;
  for (const name of fs.readdirSync(site).sort()) {
    const size = zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length;
    report.downloadGzip9[name] = size;
    total += size;
  }
  report.downloadGzip9.total = total;
  console.log(JSON.stringify(report, null, 1));
})().catch((error) => {
  console.error("measure: " + error.message);
  process.exit(1);
});
