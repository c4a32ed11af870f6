// The part of the game's data the first screens do not need, fetched once the game asks
// (src/platform/web/later_files.cpp): the files of Module.bonboniaLater, which the build lists
// in the order they are wanted, the music last. Each lands in the game's /assets folder and the
// game is told. A file that fails is fetched again a little later, so a weak or lost network only
// delays it. With everything in, the service worker is asked to keep the game for offline play:
// by then the browser holds every file, so keeping them costs the network next to nothing.
Module.bonboniaFetchLater = function () {
  const kAtOnce = 3;
  const kFirstRetryMs = 1000;
  const kLastRetryMs = 30000;
  const queue = Module.bonboniaLater.slice();
  let left = queue.length;
  let running = 0;
  Module.bonboniaLaterAskedAt = performance.now();
  Module.bonboniaLaterArrived = [];

  function landed(file, data) {
    const path = "/assets/" + file.path;
    FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
    FS.writeFile(path, new Uint8Array(data));
    Module.bonboniaLaterArrived.push({ path: file.path, at: performance.now() });
    Module.ccall("bonbonia_file_arrived", null, ["string"], [path]);
    if (--left === 0) keepForOffline();
  }

  function fetchOne(file, retryMs) {
    ++running;
    fetch("later/" + file.path)
      .then((response) => {
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        return response.arrayBuffer();
      })
      .then((data) => landed(file, data), () => {
        setTimeout(() => fetchOne(file, Math.min(2 * retryMs, kLastRetryMs)), retryMs);
      })
      .finally(() => {
        --running;
        next();
      });
  }

  function next() {
    while (running < kAtOnce && queue.length > 0) fetchOne(queue.shift(), kFirstRetryMs);
  }

  function keepForOffline() {
    // Service workers need a secure page (HTTPS or this computer); elsewhere the game just plays.
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("bonbonia: the game is not kept for playing offline: " + error);
    });
  }

  next();
};
