// What each function key does, in one table: the control panel's legend
// (the asset maker paints it into the background), help (which names the
// keys with the same words) and the game itself, which looks a key up here
// by what it does.
#pragma once

#include "services/keys.h"

namespace raketa {

enum class KeyUse { NewGame, Load, Save, Pause, Sound, QuickSave, QuickLoad, Speech, State, Quit };

struct FunctionKey {
  KeyUse use;
  int code;            // vk::F1 …
  const char* name;    // as the key's cap shows it
  const char* legend;  // UTF-8, what it does, in the legend's few words
};

// In the legend's order: the game's keys, then the quick keys, the voice's
// and the end.
inline constexpr FunctionKey kFunctionKeys[] = {
    {KeyUse::NewGame, vk::F1, "F1", "nová hra"},
    {KeyUse::Load, vk::F2, "F2", "nahrát hru"},
    {KeyUse::Save, vk::F3, "F3", "uložit hru"},
    {KeyUse::Pause, vk::F4, "F4", "pauza"},
    {KeyUse::Sound, vk::F5, "F5", "zvuk"},
    {KeyUse::QuickSave, vk::F6, "F6", "rychlé uložení"},
    {KeyUse::QuickLoad, vk::F7, "F7", "rychlé nahrání"},
    {KeyUse::Speech, vk::F8, "F8", "hlas"},
    {KeyUse::State, vk::F9, "F9", "stav nahlas"},
    {KeyUse::Quit, vk::F10, "F10", "konec"},
};
// The legend's first group ends after this many keys.
inline constexpr int kLegendFirstGroup = 5;

constexpr const FunctionKey& KeyFor(KeyUse use) {
  for (const FunctionKey& k : kFunctionKeys) {
    if (k.use == use) return k;
  }
  return kFunctionKeys[0];
}

// The key code that does `use`.
constexpr int KeyCode(KeyUse use) { return KeyFor(use).code; }

}  // namespace raketa
