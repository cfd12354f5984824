// The running game kept when the page goes: closed, reloaded, or hidden
// (a phone may end a hidden page without a word).  The game writes its
// world into the save folder, and the file goes to IndexedDB at once, in
// one put committed before the page is gone.  A browser may still end the
// page before that put is done (a new profile's database may not even be
// made yet), so a copy goes into localStorage too, which is written there
// and then; the next page puts the copy into the folder when the database
// lacks the game or holds an older one (saves.js), and the copy is dropped
// once the database has the game.  Listed before saves.js, so this comes
// first.  A page that goes raises several of these events in a row; the
// first keeps the game, and the others leave the folder alone while it is
// written.
Module.raketaKeptCopy = (function () {
  const KEY = "raketa-pokracovani";

  function read() {
    try {
      const copy = JSON.parse(localStorage.getItem(KEY));
      return copy && typeof copy.path === "string" && typeof copy.data === "string" ? copy : null;
    } catch (e) {
      return null;
    }
  }
  function forget() {
    try { localStorage.removeItem(KEY); } catch (e) { /* nothing kept there */ }
  }

  return {
    // The kept game's file, copied as it is now.
    write(path) {
      try {
        const bytes = FS.readFile(path);
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        localStorage.setItem(KEY, JSON.stringify({path: path, time: FS.stat(path).mtime.getTime(), data: btoa(text)}));
      } catch (e) {
        // No room or no storage: the database's put is all there is.
      }
    },
    // At the start, the database's records read (`entries`, path ->
    // record): puts the copy into the folder when it is newer than what the
    // database has.  True when it did.
    restore(entries) {
      const copy = read();
      if (!copy) return false;
      const kept = entries.get(copy.path);
      if (kept && kept.timestamp.getTime() >= copy.time) {
        forget();
        return false;
      }
      try {
        const text = atob(copy.data);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
        FS.writeFile(copy.path, bytes);
        FS.utime(copy.path, copy.time, copy.time);
        return true;
      } catch (e) {
        console.warn("raketa: the kept game's copy could not be put back", e);
        forget();
        return false;
      }
    },
    // The database now has these records (path -> time) and has lost
    // `removed`: a copy they cover is no longer needed.
    written(put, removed) {
      const copy = read();
      if (!copy) return;
      if (removed.includes(copy.path) || put.get(copy.path) >= copy.time) forget();
    },
  };
})();

Module.raketaKeep = (function () {
  let keeping = null;

  // One transaction of one put, committed at once, in the entry format of
  // the folder's own records.
  function putAtOnce(path) {
    const db = IDBFS.dbs[Module.raketaSaveFolder];
    if (!db) return;
    let entry = null;
    IDBFS.loadLocalEntry(path, function (err, e) { if (!err) entry = e; });
    if (!entry) return;
    try {
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite", {durability: "strict"});
      transaction.objectStore(IDBFS.DB_STORE_NAME).put(entry, path);
      if (transaction.commit) transaction.commit();
    } catch (e) {
      console.warn("raketa: the kept game could not be written to the browser", e);
    }
  }

  return function () {
    if (keeping) return keeping;
    if (!Module.raketaRunning || typeof Module._raketa_web_keep !== "function") return Promise.resolve();
    // A save flushes its file to IndexedDB by itself (fsync), which makes
    // the game's loop wait for the browser; a page event cannot wait, so
    // here the flush is the put below.
    const path = Module.raketaKeptGame;  // the game names it (web_backend.cpp)
    const changed = function () { return FS.analyzePath(path).exists ? FS.stat(path).mtime.getTime() : -1; };
    const before = changed();
    const flush = IDBFS.syncfs;
    IDBFS.syncfs = null;
    try {
      Module._raketa_web_keep();
    } finally {
      IDBFS.syncfs = flush;
    }
    // Nothing kept (no game in play): the folder's own write is enough.
    if (changed() === before) return Module.raketaSaves.writeBack();
    Module.raketaKeptCopy.write(path);
    putAtOnce(path);
    keeping = Module.raketaSaves.writeBack().then(function () { keeping = null; });
    return keeping;
  };
})();
if (typeof document !== "undefined") {
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") Module.raketaKeep();
  });
  window.addEventListener("pagehide", function () { Module.raketaKeep(); });
  window.addEventListener("beforeunload", function () { Module.raketaKeep(); });
}
