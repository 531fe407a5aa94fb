// The page around the game: the address's settings become the game's command line, the game's
// lines go to the console, and the page stays a game (no scrolling, zooming or context menu).
// window.wallop lets tests and tools read the game: state() is the JSON the headless run prints
// last, frames holds the CPU time of each frame in milliseconds.
(function () {
  "use strict";
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");

  // ?autoplay&seed=N&level=N&levels=N&fast, as the desktop's flags of the same names.
  function argumentsFrom(search) {
    const params = new URLSearchParams(search);
    const args = [];
    for (const flag of ["autoplay", "fast"]) if (params.has(flag)) args.push("--" + flag);
    for (const option of ["seed", "level", "levels"]) if (params.has(option)) args.push("--" + option, params.get(option));
    return args;
  }

  const frames = [];
  let frameStart = 0;
  const wallop = {
    frames,
    firstFrameAt: null,  // ms after the page started loading
    exitCode: null,
    state() {
      if (!wallop.ready) return null;
      return JSON.parse(Module.ccall("wallop_page_state", "string", [], []));
    },
    ready: false,
  };
  window.wallop = wallop;

  function showProblem(text) {
    status.textContent = text;
    status.style.display = "flex";
  }

  window.Module = {
    canvas,
    arguments: argumentsFrom(location.search),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onRuntimeInitialized() {
      wallop.ready = true;
      status.style.display = "none";
    },
    preMainLoop() {
      frameStart = performance.now();
    },
    postMainLoop() {
      const now = performance.now();
      frames.push(now - frameStart);
      if (wallop.firstFrameAt === null) wallop.firstFrameAt = now;
    },
    onRunEnded(code) {
      wallop.exitCode = code;
      if (code !== 0) showProblem("Wallop stopped (exit code " + code + "); the console says why.");
    },
    onAbort(what) {
      showProblem("Wallop stopped: " + what);
    },
    setStatus(text) {
      if (text && !wallop.ready) status.textContent = text.replace(/\(.*\)/, "").trim() || "Loading…";
    },
  };

  for (const type of ["contextmenu", "gesturestart", "dblclick", "selectstart"])
    document.addEventListener(type, (event) => event.preventDefault(), {passive: false});
  // iOS ignores touch-action on the body for pinch and pull: the moves themselves are refused.
  document.addEventListener("touchmove", (event) => event.preventDefault(), {passive: false});

  if ("serviceWorker" in navigator && window.isSecureContext)
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
})();
