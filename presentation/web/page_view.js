// The game as the page's own text, beside the record of the game
// (page_text.js) and the command line's field (page_controls.js):
// - #stav-hry: the meters as bars with their figures and the carried
//   items, as the game's control bar shows them (panel_reading.cpp reads
//   them off its drawing);
// - #dialog-soubory: while a file dialog of the game is open, the saved
//   games as a list of buttons; a touch types the name into the dialog and
//   confirms it, as a player would with the keys.  "Zavřít" is Esc.
// On a phone this is the game, at the page's own size; the picture is a
// small header above it, or hidden (layout.js).
Module.raketaPageView = (function () {
  const doc = typeof document !== "undefined" ? document : null;
  const state = doc && doc.getElementById("stav-hry");
  const meters = doc && doc.getElementById("meraky");
  const carried = doc && doc.getElementById("veci");
  const files = doc && doc.getElementById("dialog-soubory");
  const fileList = doc && doc.getElementById("dialog-seznam");

  function lines(text) { return text.split("\n").filter(function (line) { return line !== ""; }); }

  function panel(meterText, carriedText) {
    if (!state) return;
    state.hidden = false;
    meters.textContent = "";
    for (const line of lines(meterText)) {
      const [name, figure] = line.split("\t");
      const li = doc.createElement("li");
      const label = doc.createElement("span");
      label.className = "nazev";
      label.textContent = name;
      const bar = doc.createElement("meter");
      bar.min = 0;
      bar.max = 100;
      bar.low = 25;
      bar.optimum = 100;
      const value = parseFloat(figure);
      bar.value = isFinite(value) ? Math.max(0, Math.min(100, value)) : 0;
      bar.setAttribute("aria-hidden", "true");
      const number = doc.createElement("span");
      number.className = "cislo";
      number.textContent = figure;
      li.append(label, bar, number);
      meters.appendChild(li);
    }
    const names = lines(carriedText);
    carried.textContent = names.length ? names.join(", ") : "nic";
  }

  // The names of the saved games, as the dialog takes them (without the
  // ending, which the dialog adds).
  function savedNames() {
    const folder = Module.raketaSaveFolder;
    const suffix = Module.raketaSaveSuffix || "";
    try {
      return Module.FS.readdir(folder)
        .filter(function (name) { return !name.startsWith(".") && name.toLowerCase().endsWith(suffix); })
        .map(function (name) { return name.slice(0, name.length - suffix.length); })
        .sort(function (a, b) { return a.localeCompare(b, "cs"); });
    } catch (e) {
      return [];
    }
  }

  function choose(name) {
    const field = doc.getElementById("prikaz");
    field.value = name;
    field.dispatchEvent(new Event("input", {bubbles: true}));
    Module.raketaControls.pressKey("Enter");
  }

  function dialog(open) {
    if (!files) return;
    files.hidden = !open;
    if (!open) return;
    fileList.textContent = "";
    for (const name of savedNames()) {
      const li = doc.createElement("li");
      const b = doc.createElement("button");
      b.type = "button";
      b.textContent = name;
      b.addEventListener("mousedown", function (e) { e.preventDefault(); });
      b.addEventListener("click", function () { choose(name); });
      li.appendChild(b);
      fileList.appendChild(li);
    }
  }

  if (files) {
    const close = doc.getElementById("dialog-zavrit");
    close.addEventListener("mousedown", function (e) { e.preventDefault(); });
    close.addEventListener("click", function () { Module.raketaControls.pressKey("Escape"); });
  }
  return {panel, dialog};
})();
