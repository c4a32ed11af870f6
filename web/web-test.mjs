// Plays the browser build in Debian's headless chromium: node web-test.mjs BUILD_FOLDER.
// Serves the build's site (site-files.txt) on 127.0.0.1 from a server of its own, as a real
// server would: compressed copies, revalidation, and a switch that cuts the network. The server
// closes when the test ends, and a time limit ends a hung run. Reads the game back through the
// page's debug hooks.
import { createServer } from "node:http";
import { createHash } from "node:crypto";
import { readFile, mkdtemp, rm } from "node:fs/promises";
import { existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const buildDir = path.resolve(process.argv[2] ?? "build-web");
const screenshotPath = path.join(buildDir, "web-test-board.png");
const kTimeLimitMs = 300_000;
const kCanvas = { w: 720, h: 1280 };
// A phone held upright.
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// What a phone waits for before the first scene, sent brotli-compressed.
const kFirstSceneBytes = 3_000_000;

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".ogg": "audio/ogg",
};

// Only the site's own files: any other path is a 404, so nothing else of the disk is reachable.
// `cut` drops every connection, as a lost network would; `nextBuild` serves a service worker of
// another version, as a new build would; `holdLater` keeps the later files back until
// `releaseLater()`, as a slow network would.
async function startServer() {
  const site = (await readFile(path.join(buildDir, "site-files.txt"), "utf8")).split("\n").filter(Boolean);
  const files = new Map();
  for (const name of site) {
    const body = await readFile(path.join(buildDir, name));
    const copies = {};
    for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (existsSync(path.join(buildDir, name + suffix))) copies[encoding] = await readFile(path.join(buildDir, name + suffix));
    }
    files.set("/" + name, { body, copies, etag: `"${createHash("sha1").update(body).digest("hex")}"` });
  }
  files.set("/", files.get("/index.html"));
  const held = [];
  const state = {
    cut: false, nextBuild: false, holdLater: false, requests: [], notModified: 0,
    releaseLater() {
      state.holdLater = false;
      for (const answer of held.splice(0)) answer();
    },
  };
  const server = createServer((request, response) => {
    if (state.cut) {
      request.socket.destroy();
      return;
    }
    const name = new URL(request.url, "http://127.0.0.1").pathname;
    state.requests.push(name);
    if (state.holdLater && name.startsWith("/later/")) {
      held.push(() => answer(name, request, response));
      return;
    }
    answer(name, request, response);
  });
  function answer(name, request, response) {
    let file = files.get(name);
    if (!file || request.method !== "GET") {
      response.writeHead(404).end();
      return;
    }
    if (name === "/sw.js" && state.nextBuild) {
      const body = Buffer.from(file.body.toString().replace(/const VERSION = "([^"]*)"/, 'const VERSION = "$1-next"'));
      file = { body, copies: {}, etag: `"next-${file.etag.slice(1)}` };
    }
    const headers = {
      "Content-Type": kTypes[path.extname(name)] ?? "text/html",
      "Cache-Control": "no-cache", ETag: file.etag, Vary: "Accept-Encoding",
    };
    if (request.headers["if-none-match"] === file.etag) {
      ++state.notModified;
      response.writeHead(304, headers).end();
      return;
    }
    const accepted = request.headers["accept-encoding"] ?? "";
    const encoding = ["br", "gzip"].find((e) => file.copies[e] && accepted.includes(e));
    if (encoding) headers["Content-Encoding"] = encoding;
    response.writeHead(200, headers).end(encoding ? file.copies[encoding] : file.body);
  }
  server.keepAliveTimeout = 500;
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, state };
}

const checks = [];
function check(what, ok, detail = "") {
  checks.push({ what, ok });
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? `: ${detail}` : ""}`);
  return ok;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kb = (bytes) => `${(bytes / 1000).toFixed(0)} KB`;

// Every character the game has drawn in the dumps read so far.
const drawnCharacters = new Set();

async function dump(page) {
  const text = await page.evaluate(() =>
    window.Module && Module.calledRun ? Module.ccall("bonbonia_debug_dump", "string") : "");
  if (!text) return null;
  const d = JSON.parse(text);
  for (const t of d.texts) for (const c of t.text) drawnCharacters.add(c);
  return d;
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

// Polls `test()` in the page until it gives a true value; that value, or null after `ms`.
async function waitInPage(page, test, ms, arg) {
  return page.waitForFunction(test, { timeout: ms, polling: 100 }, arg).then((h) => h.jsonValue(), () => null);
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

// A tap on Start: the start panel's button, else the menu's "Start" (or "Continue", once a level
// is won).
function startPoint(d) {
  const button = d.others.find((o) => o.kind === "start_button" && o.visible);
  if (button) return { x: button.x, y: button.y };
  const text = d.texts.find((t) => /^(start|continue|play)$/i.test(t.text.trim()));
  return text ? { x: text.x, y: text.y } : null;
}

const playing = (d) =>
  d.scene === "level1_room" && d.state.game_started === 1 && !d.entities.StartLevel && !d.entities.start_button;
const settled = (d) =>
  playing(d) && d.state.moving === 0 && d.state.block_user_input === 0 && d.state.setup === 1;

// Taps Start (the menu's, then the start panel's) until the board takes swipes; the scenes seen
// on the way are added to `scenes`. The settled board's dump, or null.
async function startPlaying(page, cdp, scenes) {
  for (const end = Date.now() + 30_000; Date.now() < end;) {
    const d = await dump(page);
    if (d?.scene && scenes.at(-1) !== d.scene) scenes.push(d.scene);
    if (d && settled(d)) return d;
    const start = d && startPoint(d);
    if (start) await tap(page, cdp, start);
    await sleep(100);
  }
  return null;
}

// A swipe that lines up three; the settled board after it, or null.
async function playAMove(page, cdp, ready) {
  const swap = findMatchingSwap(ready);
  if (!swap) return { swap, after: null };
  const away = { right: { x: 60, y: 0 }, down: { x: 0, y: 60 } }[swap.dir];
  await touchSwipe(page, cdp, swap.from, { x: swap.from.x + away.x, y: swap.from.y + away.y });
  const after = await waitForDump(page, (d) => d.state.moves !== ready.state.moves && settled(d), 10_000);
  return { swap, after };
}

// The current tune as the mixer's output has it, once it is playing and heard (a sample above
// -30 dBFS) within 10 s; null otherwise.
const tuneHeard = (page) => waitInPage(page, () => {
  const m = JSON.parse(Module.ccall("bonbonia_debug_music", "string"));
  Module.bonboniaLoudest = Math.max(Module.bonboniaLoudest ?? 0, m.loudest);
  return m.playing && Module.bonboniaLoudest > 1000 && { ...m, loudest: Module.bonboniaLoudest };
}, 10_000);

const presented = (page) => page.evaluate(() => Module.ccall("bonbonia_debug_frames_presented", "number"));

// The page's own network log: every request with its start, end and bytes on the wire.
const networkLog = (page) => page.evaluate(() => {
  const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
  return entries.map((e) => ({
    path: new URL(e.name).pathname.slice(1) || "index.html",
    start: e.startTime, end: e.responseEnd, bytes: e.encodedBodySize,
  }));
});

// Loading: what comes before the first scene, then the rest behind the menu, the music last.
async function firstVisit(page, url, consoleErrors) {
  const loadStart = Date.now();
  await page.goto(url, { waitUntil: "load" });
  const scenes = [];
  const firstPlay = await waitForDump(page, (d) => {
    if (d.scene && scenes.at(-1) !== d.scene) scenes.push(d.scene);
    return d.scene === "menu_room";
  }, 60_000);
  if (!check("the page loads and the game starts", firstPlay !== null, `${Date.now() - loadStart} ms, scenes ${scenes.join(" -> ")}`)) return null;
  const loadingHidden = await page.evaluate(() => getComputedStyle(document.getElementById("loading")).display === "none");
  check("the loading bar is gone once the data is in", loadingHidden);
  check("a fresh browser starts at level 1", firstPlay.state.level === 1, `level ${firstPlay.state.level}`);

  const later = await page.evaluate(() => Module.bonboniaLater);
  const arrived = await waitInPage(page, (n) => Module.bonboniaLaterArrived?.length === n && Module.bonboniaLaterArrived, 60_000, later.length);
  const log = await networkLog(page);
  const marks = await page.evaluate(() => ({
    firstFrame: Module.bonboniaFirstFrameAt, asked: Module.bonboniaLaterAskedAt, firstPart: Module.bonboniaFirstPartSize,
  }));
  const beforeFirst = log.filter((e) => e.start < marks.firstFrame);
  const bytes = beforeFirst.reduce((sum, e) => sum + e.bytes, 0);
  check(`the download before the first scene is under ${kb(kFirstSceneBytes)}`,
    bytes > 0 && bytes <= kFirstSceneBytes && beforeFirst.every((e) => !e.path.startsWith("later/")),
    `${kb(bytes)} on the wire: ${beforeFirst.map((e) => `${e.path} ${kb(e.bytes)}`).join(", ")}`);
  const data = log.find((e) => e.path === "index.data");
  check("the loading bar counts the first part only", data && marks.firstPart > 0 && marks.firstPart < 3_000_000 &&
    beforeFirst.includes(data), `bar total ${kb(marks.firstPart ?? 0)}`);

  const laterLog = log.filter((e) => e.path.startsWith("later/"));
  const music = laterLog.filter((e) => e.path.startsWith("later/music/"));
  const art = laterLog.filter((e) => !e.path.startsWith("later/music/"));
  const lastArtStart = Math.max(...art.map((e) => e.start));
  check("the rest arrives after the menu, the music last",
    arrived !== null && laterLog.length === later.length && music.length > 0 &&
    laterLog.every((e) => e.start >= marks.asked && marks.asked > marks.firstFrame) &&
    music.every((e) => e.start >= lastArtStart),
    `${arrived?.length ?? 0} of ${later.length} files, ${kb(laterLog.reduce((s, e) => s + e.bytes, 0))} ` +
    `(music ${kb(music.reduce((s, e) => s + e.bytes, 0))}), from ${(marks.asked - marks.firstFrame).toFixed(0)} ms ` +
    `after the first frame to ${(Math.max(...laterLog.map((e) => e.end)) - marks.firstFrame).toFixed(0)} ms`);
  return scenes;
}

async function firstGame(page, cdp, scenes) {
  const ready = await startPlaying(page, cdp, scenes);
  if (!check("a tap on Start begins play", ready !== null, scenes.join(" -> "))) return false;
  const launchOrder = ["splash_room", "menu_room", "levelselectroom", "level1_room"];
  const order = scenes.map((s) => launchOrder.indexOf(s));
  check("the scenes come in launch order (splash, menu, play)",
    order.every((n, i) => n >= 0 && (i === 0 || n > order[i - 1])), scenes.join(" -> "));

  // The menu's Start chose a tune.
  const music = await tuneHeard(page);
  check("the music plays once it has arrived", music !== null,
    music ? `tune ${music.tune}, loudest sample ${music.loudest} of 32767` : "no tune heard");

  const { swap, after } = await playAMove(page, cdp, ready);
  if (!check("the board has a move", swap !== null)) return false;
  check("a touch swipe on the board plays a move", after !== null,
    `cell ${swap.from.c},${swap.from.r} ${swap.dir}; moves ${ready.state.moves} -> ${after?.state.moves}, score ${after?.state.level_score}`);
  await page.screenshot({ path: screenshotPath });
  console.log(`     screenshot of the board: ${screenshotPath}`);

  // The board at rest draws nothing new, so no frame is presented, until the idle hint flashes
  // (2 s or so after the last move): the longest stretch without one, over 4 s.
  const frameFrom = (await dump(page)).frame;
  const still = await page.evaluate(() => new Promise((resolve) => {
    const count = () => Module.ccall("bonbonia_debug_frames_presented", "number");
    const t0 = performance.now(), n0 = count();
    let last = count(), since = t0, longest = 0;
    const look = (t) => {
      const n = count();
      if (n !== last) {
        last = n;
        since = t;
      }
      longest = Math.max(longest, t - since);
      if (t - t0 < 4000) requestAnimationFrame(look);
      else resolve({ longest, presented: n - n0 });
    };
    requestAnimationFrame(look);
  }));
  const frameTo = (await dump(page)).frame;
  check("a still board presents no frame for a second", still.longest >= 1000 && frameTo - frameFrom >= 180,
    `${(still.longest / 1000).toFixed(1)} s without one at the longest; ${still.presented} presented in 4 s while the game ` +
    `ran ${frameTo - frameFrom} frames`);

  // The drawing speed: every frame drawn and presented for 5 s. A figure on a shared machine,
  // failed only when it is plainly too slow.
  const rate = await page.evaluate(async () => {
    Module.ccall("bonbonia_debug_present_every_frame", null, ["number"], [1]);
    const frames = () => Module.ccall("bonbonia_debug_frames_presented", "number");
    const f0 = frames(), t0 = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const rate = (frames() - f0) / ((performance.now() - t0) / 1000);
    Module.ccall("bonbonia_debug_present_every_frame", null, ["number"], [0]);
    return rate;
  });
  check("the page draws at least 30 frames per second", rate >= 30, `${rate.toFixed(1)} frames per second, every frame drawn`);
  return true;
}

async function hideAndSave(page) {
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
}

// The manifest as chromium reads it, its icons as the page loads them, and whether chromium would
// offer to install the page.
async function installable(page, cdp) {
  const { url, errors, data } = await cdp.send("Page.getAppManifest");
  const manifest = data ? JSON.parse(data) : {};
  const icons = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
    try {
      const image = await createImageBitmap(await (await fetch(icon.src)).blob());
      return { ...icon, loaded: `${image.width}x${image.height}` };
    } catch (e) {
      return { ...icon, loaded: String(e) };
    }
  })), manifest.icons ?? []);
  const iconsOk = icons.length > 0 && icons.every((i) => i.loaded === i.sizes && i.type === "image/png") &&
    ["192x192", "512x512"].every((s) => icons.some((i) => i.sizes === s));
  check("the manifest is valid and its icons load",
    url.endsWith("/manifest.webmanifest") && errors.length === 0 && manifest.display === "standalone" &&
    manifest.orientation === "portrait" && manifest.name === "Bonbonia" && iconsOk,
    `${errors.map((e) => e.message).join("; ") || "no errors"}; icons ${icons.map((i) => `${i.src} ${i.loaded}`).join(", ")}`);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  check("chromium finds the page installable", installabilityErrors.length === 0,
    installabilityErrors.map((e) => e.errorId).join(", ") || "no installability errors");
}

// The service worker keeps the build, the game starts and plays with the network cut, and a new
// build's worker replaces the old cache.
async function offline(browser, page, cdp, state, url) {
  const kept = await waitInPage(page, async () => {
    if (!navigator.serviceWorker.controller) return null;
    const names = await caches.keys();
    const entries = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).length));
    return { names, entries };
  }, 30_000);
  const version = (await readFile(path.join(buildDir, "sw.js"), "utf8")).match(/const VERSION = "([^"]*)"/)[1];
  const files = (await readFile(path.join(buildDir, "site-files.txt"), "utf8")).split("\n").filter((f) => f && f !== "sw.js");
  check("the service worker keeps every file of this build", kept?.names.length === 1 &&
    kept.names[0] === `bonbonia-${version}` && kept.entries[0] === files.length + 1,
    kept ? `${kept.names.join(", ")}: ${kept.entries.join(", ")} files of ${files.length + 1}, ` +
      `${state.notModified} of them taken from the browser's copy after a check with the server` : "no service worker in control");

  await page.setOfflineMode(true);
  state.cut = true;
  const reached = state.requests.length;
  await page.reload({ waitUntil: "load" });
  const menu = await waitForDump(page, (d) => d.scene === "menu_room", 60_000);
  const scenes = [];
  const ready = menu && await startPlaying(page, cdp, scenes);
  const { after } = ready ? await playAMove(page, cdp, ready) : {};
  check("with the network cut, a reload starts the game and a move plays",
    after != null && state.requests.length === reached,
    `${menu ? "menu" : "no menu"}, ${ready ? "playing" : "no play"}, ${after ? "a move played" : "no move"}; ` +
    `${state.requests.length - reached} requests reached the server`);
  await page.setOfflineMode(false);
  state.cut = false;

  state.nextBuild = true;
  const waiting = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    for (let i = 0; i < 100 && !registration.waiting; ++i) await new Promise((r) => setTimeout(r, 100));
    return registration.waiting !== null;
  });
  await page.close();
  // The new worker takes over once the old page is gone: a moment for that before the next visit.
  const next = await browser.newPage();
  await sleep(1000);
  await next.goto(url, { waitUntil: "load" });
  const names = await waitInPage(next, async (v) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === `bonbonia-${v}-next` && names;
  }, 30_000, version);
  check("a new build's service worker replaces the old cache once the old page is closed",
    waiting && names !== null, `new worker ${waiting ? "waiting" : "not waiting"}; caches ${names ?? await next.evaluate(() => caches.keys())}`);
  await next.close();
}

// A new player on a slow network taps Start before the level's pictures and the tunes are in:
// the level waits for its pictures with the loading bar up, then plays, and the tune chosen
// meanwhile starts when it arrives.
async function slowNetwork(browser, url, state, watch, consoleErrors) {
  const complaints = consoleErrors.length;
  const context = await browser.createBrowserContext();  // a browser that never saw the game
  const page = await context.newPage();
  await page.emulate({ viewport: kPhone, userAgent: await browser.userAgent() });
  watch(page);
  const cdp = await page.createCDPSession();
  state.holdLater = true;
  await page.goto(url, { waitUntil: "load" });
  const scenes = [];
  let atLevel = null;
  for (const end = Date.now() + 30_000; !atLevel && Date.now() < end; await sleep(100)) {
    const d = await dump(page);
    if (d?.scene && scenes.at(-1) !== d.scene) scenes.push(d.scene);
    if (d?.scene === "level1_room") atLevel = d;
    const start = d?.scene === "menu_room" && startPoint(d);
    if (start) await tap(page, cdp, start);
  }
  const barUp = await page.evaluate(() => getComputedStyle(document.getElementById("loading")).display !== "none");
  const frameFrom = atLevel?.frame;
  await sleep(1000);
  const waited = await dump(page);
  const tuneWanted = JSON.parse(await page.evaluate(() => Module.ccall("bonbonia_debug_music", "string")));
  const arrivedBefore = await page.evaluate(() => Module.bonboniaLaterArrived.length);
  state.releaseLater();
  const ready = await startPlaying(page, cdp, scenes);
  const music = await tuneHeard(page);
  check("a level entered before its pictures arrive waits for them, and its tune starts when it arrives",
    atLevel !== null && barUp && waited.frame === frameFrom && arrivedBefore === 0 && tuneWanted.playing &&
    ready !== null && music !== null && consoleErrors.length === complaints,
    `scenes ${scenes.join(" -> ")}; loading bar ${barUp ? "up" : "down"}, frames ${frameFrom} -> ${waited?.frame} ` +
    `in 1 s with ${arrivedBefore} files in; then ${ready ? "play" : "no play"}, tune ${music ? "heard" : "not heard"}; ` +
    `${consoleErrors.length - complaints} complaints (a picture drawn before it arrived is one)`);
  await context.close();
}

async function fontsCoverDrawnText() {
  const kept = new Set((await readFile(path.join(buildDir, "web-data", "font-chars.txt"), "utf8")).replace(/\n$/, ""));
  const missing = [...drawnCharacters].filter((c) => c !== "#" && !kept.has(c));
  check("the fonts hold every character drawn", drawnCharacters.size > 20 && missing.length === 0,
    missing.length ? `missing ${missing.map((c) => `U+${c.codePointAt(0).toString(16).padStart(4, "0")}`).join(" ")}`
      : `${drawnCharacters.size} characters drawn, ${kept.size} kept`);
}

async function run(browser, url, state) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kPhone, userAgent: await browser.userAgent() });
  const consoleErrors = [];
  const watch = (page) => {
    // The game's own complaints (its standard error) come as warnings.
    page.on("console", (m) => (m.type() === "error" || m.text().startsWith("bonbonia:")) && consoleErrors.push(m.text()));
    page.on("pageerror", (e) => consoleErrors.push(String(e)));
    page.on("requestfailed", (r) => !state.cut && consoleErrors.push(`failed to load ${r.url()}`));
  };
  watch(page);
  const cdp = await page.createCDPSession();

  const scenes = await firstVisit(page, url, consoleErrors);
  if (!scenes || !(await firstGame(page, cdp, scenes))) return;
  await hideAndSave(page);
  await installable(page, cdp);
  await offline(browser, page, cdp, state, url);
  await slowNetwork(browser, url, state, watch, consoleErrors);
  await fontsCoverDrawnText();
  check("no console error, and no complaint from the game", consoleErrors.length === 0, consoleErrors.join(" | "));
}

async function main() {
  const { server, state } = await startServer();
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
        ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),  // chromium will not start as root without it
        "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--no-first-run",
      ],
    });
    await run(browser, url, state);
  } finally {
    clearTimeout(limit);
    if (browser) await browser.close();
    server.close();
    server.closeAllConnections();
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
