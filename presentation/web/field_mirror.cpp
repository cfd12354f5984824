/*
 * Keeps the page's text field in step with the game's command line, passing text and caret to the
 * page's script only when they differ from what it last gave, and hands each sent line to the
 * page's record.
 */
#include "presentation/web/field_mirror.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "services/cp1250.h"

// The caret counts the field's characters: one for each of the line's.
EM_JS(void, raketa_field_show, (const char* utf8, int caret), {
  Module.raketaControls.showLine(UTF8ToString(utf8), caret);
});

EM_JS(void, raketa_player_line, (const char* utf8), {
  if (Module.raketaPageText) Module.raketaPageText.addPlayers(UTF8ToString(utf8));
});

namespace raketa {

void FieldMirror::Show(const CommandLine& line) {
  // After Forget clears known_, even an unchanged line is sent again.
  if (known_ && line.GetText() == text_ && line.Caret() == caret_) return;
  Give(line.GetText(), line.Caret());
}

void FieldMirror::Sent(const std::string& cp1250) { raketa_player_line(Cp1250ToUtf8(cp1250).c_str()); }

void FieldMirror::ShowEmpty() { Give("", 0); }

void FieldMirror::Give(const std::string& cp1250, std::size_t caret) {
  known_ = true;
  text_ = cp1250;
  caret_ = caret;
  raketa_field_show(Cp1250ToUtf8(cp1250).c_str(), static_cast<int>(caret));
}

}  // namespace raketa
