#include "commands/screen_box.h"

#include "commands/command_kit.h"
#include "world/data.h"

namespace raketa {

using namespace screen_box;

void OpenScreenBox(Game& g, const std::string& title, const std::vector<std::string>& lines) {
  g.ScreenBoxOpen = true;
  Display& d = g.services.display;
  Canvas& canvas = d.GetCanvas();
  // A thin aqua frame, so that the box stands apart from the room.
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColour(colour::Aqua);
  canvas.Rectangle(kLeft, kTop, kRight, kBottom);
  canvas.SetBrushColour(colour::Black);
  canvas.Rectangle(kLeft + 2, kTop + 2, kRight - 2, kBottom - 2);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetFontSize(13);
  canvas.SetFontColour(colour::Yellow);
  canvas.TextOut(kLeft + 12, kTop + 8, W(title));
  canvas.SetFontSize(12);
  int y = kFirstRowY;
  for (const std::string& line : lines) {
    if (y + kRow > kClosingY) break;  // the last row is the closing keys'
    canvas.SetFontColour(colour::NearWhite);
    canvas.TextOut(kLeft + 12, y, W(line));
    y += kRow;
  }
  const std::string closing = "Zavře se klávesou Esc nebo Enter.";
  canvas.SetFontColour(colour::Aqua);
  canvas.TextOut(kLeft + 12, kClosingY, W(closing));
  d.ReleaseCanvas();
  d.Present();
  g.Answer(W(title));
  // Line by line, as the eye reads them.
  for (const std::string& line : lines) Say(g, W(line));
  Say(g, W(closing));
}

bool ScreenBoxStep(Game& g) {
  if (!g.ScreenBoxOpen) return false;
  KeyPoll& keys = g.services.keys;
  if (!keys.KeyDown(vk::Esc) && !keys.KeyDown(vk::Enter)) return true;
  g.ScreenBoxOpen = false;
  // Nothing pressed over the box acts on the game, and the pause after the
  // command that opened it is long over.
  keys.ForgetPresses();
  g.InputCooldown = 0;
  g.CommandInput().SetText("");
  RebuildScreen(g);
  return true;
}

}  // namespace raketa
