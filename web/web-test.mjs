// Plays the browser build in Debian's headless chromium: node web-test.mjs BUILD_FOLDER.
// Serves the folder on 127.0.0.1 from a server of its own, which closes when the test ends (and
// a time limit ends a hung run). Reads the game back through the page's debug hooks.
import { createServer } from "node:http";
import { readFile, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const buildDir = path.resolve(process.argv[2] ?? "build-web");
const screenshotPath = path.join(buildDir, "web-test-board.png");
const kTimeLimitMs = 240_000;
const kCanvas = { w: 720, h: 1280 };
// A phone held upright.
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const served = {
  "/": "text/html",
  "/index.html": "text/html",
  "/index.js": "text/javascript",
  "/index.wasm": "application/wasm",
  "/index.data": "application/octet-stream",
};

// Only the page's own files: any other path is a 404, so nothing else of the disk is reachable.
function startServer() {
  const server = createServer(async (request, response) => {
    const name = new URL(request.url, "http://127.0.0.1").pathname;
    const type = served[name];
    if (!type || request.method !== "GET") {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(path.join(buildDir, name === "/" ? "index.html" : name));
      response.writeHead(200, { "Content-Type": type, "Cache-Control": "no-store" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const checks = [];
function check(what, ok, detail = "") {
  checks.push({ what, ok });
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? `: ${detail}` : ""}`);
  return ok;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function dump(page) {
  const text = await page.evaluate(() =>
    window.Module && Module.calledRun ? Module.ccall("bonbonia_debug_dump", "string") : "");
  return text ? JSON.parse(text) : null;
}

// Polls the dump until `done(dump)` holds; returns that dump, or null after `ms`.
async function waitForDump(page, done, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const d = await dump(page);
    if (d && done(d)) return d;
    await sleep(50);
  }
  return null;
}

// Page coordinates of a canvas point: the game letterboxes its 720 x 1280 picture in the canvas.
async function toPage(page, x, y) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(rect.width / kCanvas.w, rect.height / kCanvas.h);
  return {
    x: rect.left + (rect.width - kCanvas.w * scale) / 2 + x * scale,
    y: rect.top + (rect.height - kCanvas.h * scale) / 2 + y * scale,
  };
}

// One finger down at `from` (canvas units), moved to `to` and lifted, a few frames apart.
async function touchSwipe(page, cdp, from, to) {
  const points = [];
  for (let i = 0; i <= 4; ++i) {
    points.push(await toPage(page, from.x + ((to.x - from.x) * i) / 4, from.y + ((to.y - from.y) * i) / 4));
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [points[0]] });
  for (const p of points.slice(1)) {
    await sleep(50);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [p] });
  }
  await sleep(50);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function tap(page, cdp, at) {
  await touchSwipe(page, cdp, at, at);
}

// A swap of two neighbouring plain blocks that lines up three of a colour, from the dump.
function findMatchingSwap(d) {
  const grid = new Map();
  for (const b of d.blocks) {
    if (b.kind === "items" && b.visible && !b.hidden && b.block_special === 0 && b.bomb_block < 0 &&
        !b.unswappable_block && !b.boxtag) {
      grid.set(`${b.c},${b.r}`, b);
    }
  }
  const colour = (c, r, swapped) => {
    const key = `${c},${r}`;
    const b = grid.get(swapped.get(key) ?? key);
    return b ? b.block_image : -1;
  };
  const linesUp = (c, r, swapped) => {
    const k = colour(c, r, swapped);
    if (k < 0) return false;
    for (const [dc, dr] of [[1, 0], [0, 1]]) {
      let run = 1;
      for (let s = 1; colour(c + dc * s, r + dr * s, swapped) === k; ++s) ++run;
      for (let s = 1; colour(c - dc * s, r - dr * s, swapped) === k; ++s) ++run;
      if (run >= 3) return true;
    }
    return false;
  };
  for (const b of grid.values()) {
    for (const [dc, dr, dir] of [[1, 0, "right"], [0, 1, "down"]]) {
      const other = grid.get(`${b.c + dc},${b.r + dr}`);
      if (!other) continue;
      const swapped = new Map([[`${b.c},${b.r}`, `${other.c},${other.r}`], [`${other.c},${other.r}`, `${b.c},${b.r}`]]);
      if (linesUp(b.c, b.r, swapped) || linesUp(other.c, other.r, swapped)) return { from: b, to: other, dir };
    }
  }
  return null;
}

// A tap on Start: the start panel's button, else any "Start" the screen shows.
function startPoint(d) {
  const button = d.others.find((o) => o.kind === "start_button" && o.visible);
  if (button) return { x: button.x, y: button.y };
  const text = d.texts.find((t) => /^(start|play)$/i.test(t.text.trim()));
  return text ? { x: text.x, y: text.y } : null;
}

const playing = (d) =>
  d.scene === "level1_room" && d.state.game_started === 1 && !d.entities.StartLevel && !d.entities.start_button;
const settled = (d) =>
  playing(d) && d.state.moving === 0 && d.state.block_user_input === 0 && d.state.setup === 1;

async function run(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kPhone, userAgent: await browser.userAgent() });
  const consoleErrors = [];
  page.on("console", (m) => m.type() === "error" && consoleErrors.push(m.text()));
  page.on("pageerror", (e) => consoleErrors.push(String(e)));
  page.on("requestfailed", (r) => consoleErrors.push(`failed to load ${r.url()}`));
  const cdp = await page.createCDPSession();

  // Load: the scenes in the order they show, until the menu (or play) can take a tap.
  const loadStart = Date.now();
  await page.goto(url, { waitUntil: "load" });
  const scenes = [];
  const seen = (d) => {
    if (d.scene && scenes.at(-1) !== d.scene) scenes.push(d.scene);
  };
  const firstPlay = await waitForDump(page, (d) => {
    seen(d);
    return d.scene === "menu_room" || d.scene === "level1_room";
  }, 60_000);
  if (!check("the page loads and the game starts", firstPlay !== null, `${Date.now() - loadStart} ms, scenes ${scenes.join(" -> ")}`)) return;
  const loadingHidden = await page.evaluate(() => getComputedStyle(document.getElementById("loading")).display === "none");
  check("the loading bar is gone once the data is in", loadingHidden);
  check("a fresh browser starts at level 1", firstPlay.state.level === 1, `level ${firstPlay.state.level}`);

  // A tap on Start (the menu's, then the start panel's), then a swipe that lines up three.
  let ready = null;
  for (const end = Date.now() + 30_000; !ready && Date.now() < end;) {
    const d = await dump(page);
    seen(d);
    if (settled(d)) {
      ready = d;
    } else {
      const start = startPoint(d);
      if (start) await tap(page, cdp, start);
      await sleep(100);
    }
  }
  if (!check("a tap on Start begins play", ready !== null, scenes.join(" -> "))) return;
  const launchOrder = ["splash_room", "menu_room", "levelselectroom", "level1_room"];
  const order = scenes.map((s) => launchOrder.indexOf(s));
  check("the scenes come in launch order (splash, menu, play)",
    order.every((n, i) => n >= 0 && (i === 0 || n > order[i - 1])), scenes.join(" -> "));
  const swap = findMatchingSwap(ready);
  if (!check("the board has a move", swap !== null)) return;
  const away = { right: { x: 60, y: 0 }, down: { x: 0, y: 60 } }[swap.dir];
  await touchSwipe(page, cdp, swap.from, { x: swap.from.x + away.x, y: swap.from.y + away.y });
  const after = await waitForDump(page, (d) => d.state.moves !== ready.state.moves && settled(d), 10_000);
  check("a touch swipe on the board plays a move", after !== null,
    `cell ${swap.from.c},${swap.from.r} ${swap.dir}; moves ${ready.state.moves} -> ${after?.state.moves}, score ${after?.state.level_score}`);
  await page.screenshot({ path: screenshotPath });
  console.log(`     screenshot of the board: ${screenshotPath}`);

  // The frame rate over 5 s.
  const rate = await page.evaluate(async () => {
    const frames = () => Module.ccall("bonbonia_debug_frames_drawn", "number");
    const f0 = frames(), t0 = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 5000));
    return (frames() - f0) / ((performance.now() - t0) / 1000);
  });
  check("at least 55 frames per second over 5 s", rate >= 55, `${rate.toFixed(1)} frames per second`);

  // Hidden like an app in the background: no frames run until the page shows again.
  const hide = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await hide(true);
  const hiddenFrom = (await dump(page)).frame;
  await sleep(1000);
  const hiddenTo = (await dump(page)).frame;
  await hide(false);
  await sleep(500);
  const shownTo = (await dump(page)).frame;
  check("a hidden page pauses and carries on when shown", hiddenTo === hiddenFrom && shownTo > hiddenTo && shownTo - hiddenTo < 45,
    `frames ${hiddenFrom} -> ${hiddenTo} hidden for 1 s, then ${shownTo - hiddenTo} in 0.5 s shown`);

  // A save reaches IndexedDB, and a reload keeps it.
  const saves = await page.evaluate(() => Module.bonboniaSaves);
  await page.evaluate(() => Module.ccall("bonbonia_debug_save_level", null, ["number"], [3]));
  const flushed = await page.waitForFunction((n) => Module.bonboniaSaves > n, { timeout: 10_000 }, saves)
    .then(() => true, () => false);
  check("the save is flushed to IndexedDB", flushed);
  await page.reload({ waitUntil: "load" });
  const reloaded = await waitForDump(page, (d) => d.scene === "menu_room", 60_000);
  check("a reload keeps the saved level", reloaded?.state.level === 3 && reloaded?.state.current_level === 3,
    `level ${reloaded?.state.level}, current_level ${reloaded?.state.current_level}`);

  check("no console error", consoleErrors.length === 0, consoleErrors.join(" | "));
}

async function main() {
  const server = await startServer();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(path.join(tmpdir(), "bonbonia-chromium-"));
  let browser = null;
  const limit = setTimeout(() => {
    console.log(`FAIL the test ran past ${kTimeLimitMs / 1000} s`);
    process.exit(1);
  }, kTimeLimitMs);
  try {
    browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
      headless: true,
      userDataDir: profile,
      args: [
        "--no-sandbox",  // the test runs as root
        "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--no-first-run",
      ],
    });
    await run(browser, url);
  } finally {
    clearTimeout(limit);
    if (browser) await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
  }
  const failed = checks.filter((c) => !c.ok).length;
  console.log(`${checks.length - failed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && checks.length > 0 ? 0 : 1;
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
