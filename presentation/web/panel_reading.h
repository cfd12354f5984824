// What the game's control bar shows, read off its drawing as the game
// draws it through the display: the meters' figures and the carried items,
// for the page's text view, which shows them as the page's own text.
#pragma once

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "services/meters.h"
#include "services/services.h"

namespace raketa {

class PanelReading {
 public:
  // Every text the game draws (code page 1250), with its top-left corner.
  void Text(int x, int y, std::string_view cp1250);
  // Every filled rectangle: the meter strip is blanked before its figures.
  void Filled(int left, int top, int right, int bottom);

  // True when what it read changed since the last call, which takes it
  // for what the lines below give.
  bool TakeChanged();
  // Each meter shown, in the panel's order: its name as F9 says it and its
  // figure ("72 %"), tab between, a line each (UTF-8).
  std::string MeterLines() const;
  // The carried items' names, a line each (UTF-8).
  std::string CarriedLines() const;

 private:
  using Figures = std::array<std::string, std::size(kMeters)>;  // code page 1250, empty: not shown
  Figures figures_, shownFigures_;
  std::vector<std::string> carried_, shownCarried_;
};

// The display the game draws on, with every text and rectangle told to a
// PanelReading on the way.
class ReadingDisplay final : public Display, private Canvas {
 public:
  ReadingDisplay(Display& inner, PanelReading& reading) : inner_(inner), reading_(reading) {}

  bool CanDraw() override { return inner_.CanDraw(); }
  void DrawPicture(Picture index, int x, int y) override { inner_.DrawPicture(index, x, y); }
  Canvas& GetCanvas() override {
    canvas_ = &inner_.GetCanvas();
    return *this;
  }
  void ReleaseCanvas() override { inner_.ReleaseCanvas(); }
  void Present() override { inner_.Present(); }

 private:
  void SetBrushStyle(BrushStyle style) override { canvas_->SetBrushStyle(style); }
  void SetBrushColour(std::uint32_t bgr) override { canvas_->SetBrushColour(bgr); }
  void SetFontSize(int points) override { canvas_->SetFontSize(points); }
  void SetFontColour(std::uint32_t bgr) override { canvas_->SetFontColour(bgr); }
  void TextOut(int x, int y, std::string_view text) override {
    reading_.Text(x, y, text);
    canvas_->TextOut(x, y, text);
  }
  int TextWidth(std::string_view text) override { return canvas_->TextWidth(text); }
  void Rectangle(int left, int top, int right, int bottom) override {
    reading_.Filled(left, top, right, bottom);
    canvas_->Rectangle(left, top, right, bottom);
  }

  Display& inner_;
  PanelReading& reading_;
  Canvas* canvas_ = nullptr;
};

}  // namespace raketa
