// The player's save folder (Module.raketaSaveFolder), kept in the browser's
// IndexedDB a record per file, as Emscripten's IDBFS keeps them: read in
// before the game starts, and afterwards each file this page changed or
// removed written alone (a save, the kept game, the speech setting), never
// the folder as a whole.  Written whole, the folder of one tab removed the
// saves another tab had made since it was read.  Tabs tell one another
// what they wrote (BroadcastChannel), and each puts the other's files into
// its own folder, so that its F2 dialog lists them too.
// Opening the database and reading it take the browser a while, in a new
// profile most of all, so both are done as soon as the script has run
// (preInit), while the program is still being fetched and compiled, unless
// the page found that there is no database to read (web/saves_early.js).
// The files go into the folder only once the program's memory exists
// (preRun): written earlier, each file is left empty and a reload's save is
// lost.
Module.raketaSaveFolder = window.raketaSaveFolder;
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
  const folder = Module.raketaSaveFolder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  // A save flushes its file (fsync), which comes here: the records this
  // page changed, not the folder.  Reading is done once, at the start.
  IDBFS.syncfs = function (mount, populate, callback) {
    if (populate) return callback(null);
    Module.raketaSaves.writeBack().then(function () { callback(null); });
  };
  function readHere() {
    return new Promise(function (done) {
      Module.raketaSaves.open(function (err, db) {
        if (err) return done({err: err});
        try {
          const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readonly");
          const entries = [];
          transaction.onerror = function () { done({err: transaction.error}); };
          transaction.onabort = function () { done({err: transaction.error || "aborted"}); };
          transaction.oncomplete = function () { done({entries: entries}); };
          transaction.objectStore(IDBFS.DB_STORE_NAME).openCursor().onsuccess = function (e) {
            const cursor = e.target.result;
            if (!cursor) return;
            entries.push([cursor.key, cursor.value]);
            cursor.continue();
          };
        } catch (e) {
          done({err: e});
        }
      });
    });
  }
  const early = typeof window === "object" && window.raketaSavesEarly;
  Module.raketaSavesRead = Promise.resolve(early || null).then(function (found) {
    if (found && found.none) {
      // Made once the game is showing: making it takes the browser a while,
      // and the machine's time is the first frame's.
      Module.raketaAfterFirstFrame(function () { Module.raketaSaves.open(function () {}); });
      return {entries: []};
    }
    return readHere();
  });
});
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency("raketa-saves");
  Module.raketaSavesRead.then(function (read) {
    let err = read.err;
    // Folders before the files in them.
    const entries = (read.entries || []).sort(function (a, b) { return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0; });
    for (let i = 0; i < entries.length && !err; i++) {
      IDBFS.storeLocalEntry(entries[i][0], entries[i][1], function (e) { if (e) err = e; });
      if (!err) Module.raketaSaves.known.set(entries[i][0], entries[i][1].timestamp.getTime());
    }
    if (err) {
      console.warn("raketa: saved games could not be read from the browser", err);
      Module.raketaSaves.unread = true;
    }
    // A game kept as the last page went whose write did not reach the
    // database: its copy goes into the folder, and to the database once the
    // game is showing.
    if (Module.raketaKeptCopy.restore(new Map(entries))) {
      Module.raketaAfterFirstFrame(function () { Module.raketaSaves.writeBack(); });
    }
    removeRunDependency("raketa-saves");
  });
});

Module.raketaSaves = (function () {
  const known = new Map();  // path -> time of change, as the database has it
  let writing = null;       // the write under way
  let again = false;        // the folder changed again while it was written
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("raketa-ulozene-hry") : null;

  // The database stays open: the kept game is written into it as the page
  // goes (keep_game.js), with no time left to open it then.  A browser
  // that refuses it keeps nothing, and the page says so.
  function open(done) {
    IDBFS.getDB(Module.raketaSaveFolder, function (err, db) {
      if (err && !saves.refused) {
        saves.refused = true;
        console.warn("raketa: the browser keeps no saved games", err);
        if (Module.raketaOnStorageRefused) Module.raketaOnStorageRefused();
      }
      done(err, db);
    });
  }

  // What this page changed in its folder since the database last heard.
  function changes() {
    let local = {};
    IDBFS.getLocalSet({mountpoint: Module.raketaSaveFolder}, function (err, set) { if (!err) local = set.entries; });
    const put = [];
    for (const path of Object.keys(local)) {
      if (known.get(path) !== local[path].timestamp.getTime()) put.push(path);
    }
    const removed = [...known.keys()].filter(function (path) { return !(path in local); });
    return {put, removed};
  }

  // One transaction of the changed records.  A browser may drop a
  // transaction without a word (neither done nor failed): after 5 s the
  // page goes on without it, and the next write tries those records again.
  function writeOnce() {
    const {put, removed} = changes();
    if (put.length === 0 && removed.length === 0) return Promise.resolve();
    return new Promise(function (resolve) {
      const timer = setTimeout(function () {
        console.warn("raketa: the browser did not answer when saved games were written");
        resolve();
      }, 5000);
      const finish = function () { clearTimeout(timer); resolve(); };
      open(function (err, db) {
        if (err) return finish();
        const written = new Map();
        try {
          const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
          const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          for (const path of put) {
            IDBFS.loadLocalEntry(path, function (e, entry) {
              if (e) return;
              store.put(entry, path);
              written.set(path, entry.timestamp.getTime());
            });
          }
          for (const path of removed) store.delete(path);
          transaction.oncomplete = function () {
            written.forEach(function (time, path) { known.set(path, time); });
            removed.forEach(function (path) { known.delete(path); });
            Module.raketaKeptCopy.written(written, removed);
            if (channel) channel.postMessage({put: [...written.keys()], removed: removed});
            finish();
          };
          transaction.onabort = transaction.onerror = function () {
            console.warn("raketa: saved games could not be kept in the browser", transaction.error);
            finish();
          };
        } catch (e) {
          console.warn("raketa: saved games could not be kept in the browser", e);
          finish();
        }
      });
    });
  }

  function writeBack() {
    // A folder that was not read in whole must not write over the records
    // kept: it knows none of them.  Nor is there anything to write to
    // where the browser refused the database.
    if (saves.unread || saves.refused) return Promise.resolve();
    if (writing) {
      again = true;
      return writing;
    }
    writing = writeOnce().then(function () {
      writing = null;
      if (again) {
        again = false;
        return writeBack();
      }
    });
    return writing;
  }

  // Another tab wrote or removed these records: this folder follows, for
  // files it has not changed itself since.
  function heard(news) {
    const local = function (path) {
      const found = FS.analyzePath(path);
      return found.exists ? FS.stat(path).mtime.getTime() : undefined;
    };
    const mine = function (path) { return local(path) !== known.get(path); };
    for (const path of news.removed || []) {
      if (mine(path)) continue;
      IDBFS.removeLocalEntry(path, function () {});
      known.delete(path);
    }
    const wanted = (news.put || []).filter(function (path) { return !mine(path); });
    if (wanted.length === 0) return told();
    open(function (err, db) {
      if (err) return;
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readonly");
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      for (const path of wanted) {
        IDBFS.loadRemoteEntry(store, path, function (e, entry) {
          if (e || !entry) return;
          IDBFS.storeLocalEntry(path, entry, function (failed) {
            if (!failed) known.set(path, entry.timestamp.getTime());
          });
        });
      }
      transaction.oncomplete = told;
    });
  }
  // An open F2 dialog lists the other tab's save at once.
  function told() {
    if (Module._raketa_web_saves_changed && typeof runtimeInitialized !== "undefined" && runtimeInitialized) {
      Module._raketa_web_saves_changed();
    }
  }
  if (channel) {
    channel.onmessage = function (e) {
      if (!saves.unread && !saves.refused && e.data) heard(e.data);
    };
  }

  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") writeBack();
    });
    window.addEventListener("pagehide", writeBack);
  }
  const saves = {open, writeBack, known, unread: false, refused: false};
  return saves;
})();

// Whether the game is open in another tab or window of this browser as
// well: the first page to open holds a lock for as long as it lives.  Both
// play and keep their saves; the page says so.
if (typeof navigator !== "undefined" && navigator.locks) {
  navigator.locks.request("raketa-hra", {ifAvailable: true}, function (lock) {
    if (!lock) {
      Module.raketaOpenElsewhere = true;
      if (Module.raketaOnOpenElsewhere) Module.raketaOnOpenElsewhere();
      return null;
    }
    return new Promise(function () {});
  }).catch(function () { /* no locks here: nothing is said */ });
}

// Resolved (to true) once every change to the save folder is in IndexedDB.
Module.savesSynced = function () {
  return Module.raketaSaves.writeBack().then(function () { return true; });
};
