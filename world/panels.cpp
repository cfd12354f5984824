// The inventory panel near the bottom and the room contents panel in the
// middle of the screen: pictures of the world, which they leave as it is.
#include "world/data.h"
#include "services/screen_layout.h"

namespace raketa {

namespace {
constexpr int kPanelFontSize = 12;

Canvas& PanelCanvas(Game& g) {
  Canvas& canvas = g.services.display.GetCanvas();
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetFontSize(kPanelFontSize);
  return canvas;
}

// A name longer than its column is cut and ends in an ellipsis, so that its
// neighbour stays readable.
std::string FitColumn(Canvas& canvas, std::string text) {
  if (canvas.TextWidth(text) <= screen::kPanelColumnText) return text;
  static const std::string kEllipsis = "\x85";  // "…" in code page 1250
  while (!text.empty() && canvas.TextWidth(text + kEllipsis) > screen::kPanelColumnText) text.pop_back();
  return text + kEllipsis;
}
}  // namespace

void DrawInventoryPanel(Game& g) {
  Canvas& canvas = PanelCanvas(g);
  canvas.SetFontColour(colour::Yellow);
  canvas.TextOut(screen::kPanelX, screen::kInventoryHeadingY, W("Sebou neseš..:"));
  for (int k = 1; k <= kInventorySlots; ++k) {
    canvas.TextOut(screen::kPanelX + (k - 1) * screen::kPanelColumn, screen::kInventoryY, FitColumn(canvas, std::to_string(k) + ") " + g.World.Slot(k).Name.str() + " "));
  }
  g.services.display.ReleaseCanvas();
}

void DrawRoomContentsPanel(Game& g) {
  Canvas& canvas = PanelCanvas(g);
  g.Cue(Cue::ok);
  canvas.SetFontColour(colour::Green);
  canvas.TextOut(screen::kPanelX, screen::kRoomPanelTop, W("V místnosti se nachází:"));
  const TRoom& room = g.World.Current();
  for (int f = 0; f < kFixtures; ++f) {
    const TFixture& fx = room.Fixtures[f];
    const int y = screen::kFixtureRowY + f * screen::kFixtureRowStep;
    canvas.SetFontColour(colour::Red);
    canvas.TextOut(screen::kPanelX, y, FitColumn(canvas, fx.Name.str()));
    if (fx.Opened != 0) {
      canvas.SetFontColour(colour::NearWhite);
      for (int j = 0; j < kFixtureItemSlots; ++j) {
        canvas.TextOut(screen::kFixtureItemsX + j * screen::kPanelColumn, y, FitColumn(canvas, fx.Items[j].Name.str()));
      }
    }
  }
  canvas.SetFontColour(colour::Green);
  for (int i = 0; i < kRoomItemSlots; ++i) {
    const int row = i / screen::kFloorItemsPerRow;
    canvas.TextOut(screen::kPanelX + (i % screen::kFloorItemsPerRow) * screen::kPanelColumn,
                   row == 0 ? screen::kFloorItemsY : screen::kRoomPanelBottom, FitColumn(canvas, room.Items[i].Name.str()));
  }
  g.services.display.ReleaseCanvas();
  SayRoomContents(g);
}

}  // namespace raketa
