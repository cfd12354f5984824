// The sixteen cues through WebAudio.  A cue's samples arrive just before it
// first plays (web_sound.cpp); the page may only play sound from the
// player's first key or click, so until then nothing is heard, and the
// looped cues that should be running start when it does.
//
// Two mixers, both at 22,050 samples a second (every cue's rate or less:
// the device's rate would mean twice the samples to mix for the same
// sound).  The looped cues (the hum of the rocket, the breathing in the
// suit, the wind outside, the leaking fuel, the siren) play for as long as
// the player stays where they are, so theirs mixes in long blocks of 4,096
// samples (186 ms) and wakes the browser's audio threads rarely: a loop
// that starts a fifth of a second late is not heard as late.  The short
// cues answer what the player does (a click per typed letter, a buzz for an
// error) and mix in the desktop game's blocks of 1,024 samples (46 ms);
// their mixer rests once none has played for a while, and wakes within a
// block when the next one comes.
Module.raketaSound = (function () {
  const MIX_RATE = 22050;
  const LOOP_BLOCK_SECONDS = 4096 / MIX_RATE;
  const CUE_BLOCK_SECONDS = 1024 / MIX_RATE;
  const REST_AFTER_MS = 2000;

  const cues = [];
  const wanted = new Set();  // looped cues asked for while sound was not possible
  let loops = null;          // the mixer of the looped cues
  let shots = null;          // the mixer of the short cues
  let shotsSounding = 0;
  let restTimer = 0;

  // The page may play sound: the loops' mixer runs (it never rests).
  function playable() { return loops !== null && loops.state === "running"; }

  function buffer(cue, context) {
    if (!cue.buffer) {
      cue.buffer = context.createBuffer(cue.channels.length, cue.channels[0].length, cue.rate);
      cue.channels.forEach((samples, i) => cue.buffer.copyToChannel(samples, i));
    }
    return cue.buffer;
  }

  function rest() {
    clearTimeout(restTimer);
    restTimer = setTimeout(function () {
      restTimer = 0;
      if (shotsSounding === 0 && shots.state === "running") shots.suspend();
    }, REST_AFTER_MS);
  }

  function start(index) {
    const cue = cues[index];
    const context = cue.looped ? loops : shots;
    if (!cue.looped) {
      clearTimeout(restTimer);
      restTimer = 0;
      if (shots.state !== "running") shots.resume();
      shotsSounding++;
    }
    const source = context.createBufferSource();
    source.buffer = buffer(cue, context);
    source.loop = cue.looped;
    source.connect(context.destination);
    cue.voices.push(source);
    source.onended = () => {
      cue.voices = cue.voices.filter((v) => v !== source);
      if (!cue.looped && --shotsSounding === 0) rest();
    };
    source.start();
  }

  function silence(index) {
    const cue = cues[index];
    for (const v of cue.voices) { try { v.stop(); } catch (e) { /* already ended */ } }
    if (cue.looped) cue.voices = [];  // a short cue's voices leave as they end
  }

  function createContext(Context, blockSeconds) {
    try {
      return new Context({latencyHint: blockSeconds, sampleRate: MIX_RATE});
    } catch (e) {
      return new Context();  // a browser that cannot mix at that rate
    }
  }

  // The looped cues asked for while sound was not possible, once it is.
  function startWanted() {
    if (!playable()) return;
    for (const index of wanted) start(index);
    wanted.clear();
  }

  // A mixer made on a key or click that lets the page play sound runs at
  // once, without a resume (the hum of the rocket, asked for when the intro
  // ends by itself, starts then too); Esc does not let it, and the mixers
  // wait for the next key.  From then on the page may play sound at any
  // time, and the short cues' mixer rests and wakes by itself.
  function wake() {
    if (playable()) return;
    if (loops === null) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      loops = createContext(Context, LOOP_BLOCK_SECONDS);
      shots = createContext(Context, CUE_BLOCK_SECONDS);
      loops.addEventListener("statechange", startWanted);
    }
    if (playable()) {
      startWanted();
    } else {
      loops.resume().then(startWanted);
      shots.resume();
    }
    if (shotsSounding === 0) rest();
  }
  if (typeof document !== "undefined") {
    document.addEventListener("keydown", wake, true);
    document.addEventListener("pointerdown", wake, true);
  }

  return {
    // PCM as the catalogue decodes it: 8-bit unsigned or 16-bit signed
    // little-endian, the channels interleaved.
    load(index, bytes, rate, bits, channelCount, looped) {
      const frames = Math.floor(bytes.length / (bits / 8) / channelCount);
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      const channels = [];
      for (let c = 0; c < channelCount; c++) channels.push(new Float32Array(frames));
      for (let f = 0; f < frames; f++) {
        for (let c = 0; c < channelCount; c++) {
          const i = f * channelCount + c;
          channels[c][f] = bits === 16 ? view.getInt16(2 * i, true) / 32768 : (bytes[i] - 128) / 128;
        }
      }
      cues[index] = {rate, looped, channels, buffer: null, voices: []};
    },
    // A looped cue starts again from its beginning, on one voice; short
    // cues overlap.
    play(index) {
      const cue = cues[index];
      if (!cue) return;
      if (!playable()) {
        if (cue.looped) wanted.add(index);
        return;
      }
      if (cue.looped) silence(index);
      start(index);
    },
    stop(index) {
      wanted.delete(index);
      if (cues[index]) silence(index);
    },
  };
})();
