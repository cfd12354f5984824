/*
 * Wraps each game a factory makes so that any exception leaving Start, Frame, PanelTick, KeyPress
 * or Finish first has the running game kept for later and the outcome logged, then is rethrown
 * unchanged. The remaining calls pass straight to the inner game.
 */
#include "app/kept_on_failure.h"

#include <ostream>
#include <utility>

namespace raketa {

namespace {

class KeepingRunner final : public GameRunner {
 public:
  KeepingRunner(std::unique_ptr<GameRunner> inner, std::ostream& log) : inner_(std::move(inner)), log_(log) {}

  void Start() override { Guarded([&] { inner_->Start(); }); }
  void Frame() override { Guarded([&] { inner_->Frame(); }); }
  void PanelTick() override { Guarded([&] { inner_->PanelTick(); }); }
  void KeyPress(char key) override { Guarded([&] { inner_->KeyPress(key); }); }
  bool FramesRun() const override { return inner_->FramesRun(); }
  void Finish() override { Guarded([&] { inner_->Finish(); }); }
  std::string KeepForLater() override { return inner_->KeepForLater(); }
  bool SpeechOn() const override { return inner_->SpeechOn(); }
  void SetSpeechOn(bool on) override { inner_->SetSpeechOn(on); }
  const char* StepName() const override { return inner_->StepName(); }
  int Room() const override { return inner_->Room(); }
  const std::string& Phase() const override { return inner_->Phase(); }
  std::string WorldBytes() const override { return inner_->WorldBytes(); }

 private:
  template <typename Call>
  void Guarded(Call call) {
    try {
      call();
    } catch (...) {
      // What failed has let go of what it held by now; the world itself is
      // a fixed record and is written as it stands.
      try {
        // An empty result means the keep succeeded. A throw from the keep itself is swallowed by
        // the inner catch, so the rethrow below still carries the original exception.
        const std::string failed = inner_->KeepForLater();
        if (!failed.empty()) log_ << "raketa: the running game could not be kept: " << failed << "\n";
      } catch (...) {
        log_ << "raketa: the running game could not be kept\n";
      }
      throw;
    }
  }

  std::unique_ptr<GameRunner> inner_;
  std::ostream& log_;
};

}  // namespace

GameFactory KeptOnFailure(GameFactory make, std::ostream& log) {
  // `log` is captured by reference, so the stream must outlive every runner. `make` is moved in
  // once and called for each new game.
  return [make = std::move(make), &log](Services& services) -> std::unique_ptr<GameRunner> {
    return std::make_unique<KeepingRunner>(make(services), log);
  };
}

}  // namespace raketa
