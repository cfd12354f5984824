#include "app/kept_game_offer.h"

#include <algorithm>
#include <ctime>

#include "services/save_names.h"
#include "world/data.h"
#include "world/room_text_name.h"
#include "world/spoken_form.h"

namespace raketa {

namespace {

// A count with its noun in the instrumental: "1 minutou", "5 minutami".
std::string Counted(std::int64_t n, const char* one, const char* more) {
  return std::to_string(n) + " " + (n == 1 ? one : more);
}

// The kept room's name as its text opens ("CHODBA U KABINY." gives
// "chodba u kabiny"); empty when the text cannot be read.
std::string KeptRoomName(Game& g, int room) {
  if (g.TextsMissing || room < 1 || room > kRoomCount) return {};
  try {
    TextFile text;
    text.Open(g.services.files, RoomTextName(room, "", PhaseExtension(Phase::Outbound)),
              g.services.files.Folders().data);
    std::string name = RoomName(SpokenParagraph(text.Whole()));
    while (!name.empty() && (name.back() == '.' || name.back() == '!' || name.back() == ' ')) name.pop_back();
    for (char& c : name) c = static_cast<char>(LowerCp1250(static_cast<unsigned char>(c)));
    return name;
  } catch (const IoError&) {
    return {};
  }
}

}  // namespace

std::string KeptAgo(std::int64_t seconds) {
  const std::int64_t minutes = seconds / 60;
  const std::int64_t hours = minutes / 60;
  const std::int64_t days = hours / 24;
  if (minutes < 1) return W("před chvílí");
  if (hours < 1) return W("před " + Counted(minutes, "minutou", "minutami"));
  if (days < 1) return W("před " + Counted(hours, "hodinou", "hodinami"));
  return W("před " + Counted(days, "dnem", "dny"));
}

std::string KeptGameOffer(Game& g, const char* name, bool rewind) {
  GameFiles& files = g.services.files;
  const std::string host = SaveHostPath(name, files.Folders().saves);
  std::string what;
  try {
    RecordFile record;
    TWorld kept;
    record.Read(files, name, kept, 0, files.Folders().saves);
    what = KeptRoomName(g, kept.CurrentRoom);
  } catch (const IoError&) {
    // A kept game that cannot be read is told when Enter tries it.
  }
  if (const auto written = files.WrittenAt(host)) {
    const std::int64_t ago = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::time(nullptr)) - *written);
    what += (what.empty() ? "" : ", ") + W("uložena ") + KeptAgo(ago);
  }
  const std::string told = what.empty() ? "" : " (" + what + ")";
  if (rewind) return W("Hra skončila smrtí. Enter ji vrátí před smrt") + told + W(", Esc začne novou.");
  return W("Uložená hra čeká") + told + W(". Enter pokračuje, Esc začne novou.");
}

}  // namespace raketa
