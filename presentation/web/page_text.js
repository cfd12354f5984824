// The game's sentences as the page's own text (page_controls.js brings
// them; they are those speech says, whether speech is on or not):
// - #zaznam, the record of the game: every sentence of the game for the
//   whole visit, and the player's own lines among them, in the page's own
//   font and size (the browser's zoom and font settings apply), to be
//   read, selected, searched and saved as a text file ("Stáhnout záznam
//   hry");
// - #hlasatel, a polite live region: screen readers read each sentence as
//   it comes, those of the dialogs too.  Only the last few stay in it.
Module.raketaPageText = (function () {
  const doc = typeof document !== "undefined" ? document : null;
  const record = doc && doc.getElementById("zaznam");
  const live = doc && doc.getElementById("hlasatel");
  const KEPT_LIVE = 12;
  const PLAYER = "Ty: ";
  const lines = [];
  // Whether the record follows its newest line: it does unless the player
  // has scrolled back to read.  Known from the record's scroll events, so
  // that a sentence added asks the browser for no layout there and then
  // (the first one, before the game's first frame, would wait for the
  // page's fonts).
  let following = true;
  let scrollDue = false;
  if (record) {
    record.addEventListener("scroll", function () {
      following = record.scrollHeight - record.scrollTop - record.clientHeight < 8;
    });
  }
  function showNewest() {
    scrollDue = false;
    if (following) record.scrollTop = record.scrollHeight;
  }

  // A line of the record: the game's sentence, or the player's own line,
  // marked as the player's ("Ty: ") in the record, the live region and the
  // saved text alike.
  function paragraph(text, players) {
    const p = doc.createElement("p");
    if (players) {
      p.className = "hrac";
      const who = doc.createElement("span");
      who.className = "kdo";
      who.textContent = PLAYER;
      p.append(who, text);
    } else {
      p.textContent = text;
    }
    return p;
  }

  function add(text, recorded, players) {
    if (live) {
      live.appendChild(paragraph(text, players));
      while (live.childElementCount > KEPT_LIVE) live.firstElementChild.remove();
    }
    if (!recorded || !record) return;
    lines.push(players ? PLAYER + text : text);
    record.appendChild(paragraph(text, players));
    // Scrolled with the next picture the browser paints.
    if (following && !scrollDue) {
      scrollDue = true;
      requestAnimationFrame(showNewest);
    }
  }

  function download() {
    const when = new Date();
    const pad = (n) => String(n).padStart(2, "0");
    const name = "raketa-zaznam-" + when.getFullYear() + "-" + pad(when.getMonth() + 1) + "-" + pad(when.getDate()) +
                 "-" + pad(when.getHours()) + pad(when.getMinutes()) + ".txt";
    const link = doc.createElement("a");
    link.href = URL.createObjectURL(new Blob([lines.join("\n") + "\n"], {type: "text/plain;charset=utf-8"}));
    link.download = name;
    doc.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  }

  const button = doc && doc.getElementById("stahnout-zaznam");
  if (button) button.addEventListener("click", download);
  return {add, addPlayers(text) { add(text, true, true); }, lines};
})();
