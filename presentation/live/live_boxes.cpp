/*
 * Serves a waiting modal box with events from SDL. Typed text, pastes and key presses become box
 * events. Key releases and focus loss go on to the game's key poll, and window events and the
 * full-screen key go to the live screen. With an idle callback set, it runs before each wait of at
 * most 10 ms.
 */
#include "presentation/live/live_boxes.h"

#include "presentation/live/key_input.h"
#include "presentation/live/window_keys.h"

namespace raketa {

// Page Up and Page Down map directly; every other key goes through the game's virtual key mapping.
BoxKey BoxKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_PAGEUP: return BoxKey::PageUp;
    case SDLK_PAGEDOWN: return BoxKey::PageDown;
    default: return BoxKeyOfGameKey(VirtualKey(key));
  }
}

// Without an idle callback this is a plain blocking wait. With one, it loops until an event
// arrives and never reports failure.
bool LiveBoxes::NextEvent(SDL_Event& e) {
  if (!idle_) return SDL_WaitEvent(&e) != 0;
  for (;;) {
    idle_();
    if (SDL_WaitEventTimeout(&e, 10) != 0) return true;
  }
}

BoxEvent LiveBoxes::WaitBoxEvent() {
  SDL_Event e;
  while (NextEvent(e)) {
    switch (e.type) {
      case SDL_QUIT: return BoxEvent::Closed();
      case SDL_KEYUP: KeyUp(e.key, keys_); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys_.ReleaseAll();
        screen_.HandleWindowEvent(e);
        break;
      case SDL_TEXTINPUT: return BoxEvent::Typed(e.text.text);
      case SDL_KEYDOWN:
        switch (WindowKeyOf(e.key)) {
          case WindowKey::ToggleFullScreen:
            if (!e.key.repeat) screen_.ToggleFullScreen();
            break;
          case WindowKey::Paste: {
            std::string text;
            if (char* clip = SDL_GetClipboardText()) {
              text = clip;
              SDL_free(clip);
            }
            // An empty or unreadable clipboard still yields a Pasted event with empty text.
            return BoxEvent::Pasted(std::move(text));
          }
          case WindowKey::None: return BoxEvent::Pressed(BoxKeyOf(e.key.keysym.sym));
        }
        break;
      default: break;
    }
  }
  // The event queue itself failed: nothing more can reach the box.
  return BoxEvent::Closed();
}

}  // namespace raketa
