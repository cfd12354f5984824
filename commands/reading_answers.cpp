// The reading's own answers and the parts of a line.
#include "commands/reader.h"
#include "services/cp1250.h"

namespace raketa::reading {

NaturalReading Send(const std::string& cp1250) {
  NaturalReading r;
  r.line = cp1250;
  return r;
}
NaturalReading Line(const std::string& utf8) { return Send(W(utf8)); }
NaturalReading Answer(const std::string& utf8) {
  NaturalReading r;
  r.answer = W(utf8);
  return r;
}
NaturalReading Info(const std::string& utf8) {
  NaturalReading r;
  r.info = W(utf8);
  return r;
}

std::string Accusative(const NounForms& n) { return n.declined ? Capital(n.accusative) : "To"; }

// Without its forms a name is only known in the nominative, which this
// answer takes as it is.
NaturalReading NotHere(const NounForms& n) {
  return Answer(n.declined ? Capital(n.accusative) + " tu nevidím." : Capital(n.name) + " tu není.");
}

NaturalReading Unknown(const std::string& word) { return Answer("Nevím, co je „" + Shortened(word, 24) + "“."); }

namespace {

std::string JoinedWith(const std::vector<std::string>& utf8, const char* last) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (i > 0) out += i + 1 == utf8.size() ? last : ", ";
    out += utf8[i];
  }
  return out;
}

}  // namespace

std::string Choice(const std::vector<std::string>& utf8) { return JoinedWith(utf8, ", nebo "); }
std::string Listed(const std::vector<std::string>& utf8) { return JoinedWith(utf8, " a "); }

std::string AccusativeOf(const WordTable& t, const std::string& cp1250Name) {
  const std::string name = Cp1250ToUtf8(cp1250Name);
  const NounForms* n = t.Thing(name);
  return n && n->declined ? n->accusative : name;
}

std::vector<Part> Parts(const WordTable& t, const Words& words, std::size_t from) {
  std::vector<Part> parts{{"", {}}};
  bool nounDone = false;  // the part after a preposition has its noun
  for (std::size_t i = from; i < words.size(); ++i) {
    if (InList(words[i], kPrepositions) && i + 1 < words.size()) {
      parts.push_back({words[i], {}});
      nounDone = false;
    } else if (nounDone && parts.size() > 1 && parts[0].words.empty()) {
      // "z automatu minerálku": what follows the fixture's noun is the object.
      parts[0].words.push_back(words[i]);
    } else {
      parts.back().words.push_back(words[i]);
      nounDone = parts.size() > 1 && !ThingsNamed(t, {words[i]}).empty();
    }
  }
  return parts;
}

const Part* PartAfter(const std::vector<Part>& parts, std::initializer_list<std::string_view> prepositions) {
  for (const Part& p : parts) {
    if (Said(p.preposition, prepositions)) return &p;
  }
  return nullptr;
}

std::string DirectionWordOf(int exit) {
  static const char* const kWords[] = {"sever", "vychod", "jih", "zapad"};
  return kWords[exit & 3];
}

}  // namespace raketa::reading
