// The screen's texts turned into what a Czech voice reads well.
#include "services/spoken_words.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "services/cp1250.h"
#include "services/meters.h"
#include "services/save_names.h"

namespace raketa {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A letter or digit of either alphabet (UTF-8 bytes above ASCII count).
bool WordChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || u >= 0x80;
}

// A figure with one Czech noun after it: 1, 2 to 4, and 0 or 5 and more,
// the noun chosen by the figure without its sign; a figure below zero is
// read "minus".  Every count the voice says, of any length, comes here.
std::string Counted(const std::string& figure, const char* one, const char* few, const char* many) {
  const bool below = !figure.empty() && figure[0] == '-';
  const std::string digits = below ? figure.substr(1) : figure;
  const char* noun = digits == "1" ? one : (digits == "2" || digits == "3" || digits == "4") ? few : many;
  return (below ? "minus " : "") + digits + " " + noun;
}

// A meter as the panel draws it, with its noun; an infinite meter, which
// the panel draws as "inf", is said as the word.
std::string CountedMeter(float value, const char* one, const char* few, const char* many) {
  const double whole = MeterWhole(value);
  if (std::isnan(whole)) return "není číslo";
  if (std::isinf(whole)) return std::string(whole < 0 ? "minus nekonečno " : "nekonečno ") + many;
  return Counted(MeterFigure(value), one, few, many);
}

// Whole words said otherwise than written: key legends, "OK", and the
// command words and item names the game writes as they are typed, without
// accents, which a voice says as non-words.
struct WordRewrite {
  const char* shown;
  const char* said;
};
constexpr WordRewrite kWords[] = {
    {"PAUSE", "pauza"},       {"ESC", "escape"},        {"Esc", "escape"},         {"OK", "okej"},
    {"Ok", "okej"},           {"ok", "okej"},           {"vychod", "východ"},      {"zapad", "západ"},
    {"odloz", "odlož"},       {"pouzij", "použij"},     {"Neni", "Není"},          {"neni", "není"},
    {"klicek", "klíček"},     {"klic", "klíč"},         {"cip", "čip"},            {"clanek", "článek"},
    {"izolacka", "izolačka"}, {"tlakomer", "tlakoměr"}, {"kyslik", "kyslík"},      {"penicilin", "penicilín"},
    {"naplast", "náplast"},   {"mineralka", "minerálka"}, {"spekacek", "špekáček"}, {"mistnosti", "místnosti"},
    {"otevri", "otevři"},     {"mužeš", "můžeš"},       {"članky", "články"},      {"Kable", "Kabely"},
};

// Runs of dots (and the ellipsis character) as the pause they stand for: a
// comma between words, a full stop at the end, nothing before other
// punctuation or at the start.
std::string Pauses(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i;
    std::size_t dots = 0;
    while (j < text.size()) {
      if (text[j] == '.') {
        ++j, ++dots;
      } else if (text.compare(j, 3, "\xE2\x80\xA6") == 0) {
        j += 3, dots += 3;
      } else {
        break;
      }
    }
    if (dots < 2) {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t next = j;
    while (next < text.size() && text[next] == ' ') ++next;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    const bool wordBefore = !out.empty() && WordChar(out.back());
    if (next == text.size()) {
      if (wordBefore) out += ".";
    } else if (WordChar(text[next]) || text[next] == '"') {
      if (wordBefore) out += ",";
      if (!out.empty()) out += " ";
    }
    i = next;
  }
  return out;
}

// Punctuation the voice would read out or stumble on: a blank before a
// mark, a mark doubled, a stray mark at the start.
std::string Tidy(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool mark = c == '!' || c == '?' || c == ',' || c == ':' || c == ';' || c == '.';
    if (mark) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      if (out.empty()) continue;
      if (out.back() == c && c != '.') continue;
      if (out.back() == ',' && c != ',') out.pop_back();
    }
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A word written in capitals ("KABINA", "POKRAČUJ"), which a voice may
// spell out letter by letter: in small letters.
// Marks that may stick to a word of a sign: the hyphen, the Czech quotes
// and the dash.
bool SignMark(unsigned char c) { return c == '-' || c == 0x84 || c == 0x93 || c == 0x94 || c == 0x96; }

std::string CapitalsLowered(const std::string& utf8) {
  const std::string cp = Utf8ToCp1250(utf8);
  int letters = 0;
  for (unsigned char c : cp) {
    if (SignMark(c) || (c < 0x80 && std::ispunct(c))) continue;
    if (LowerCp1250(c) == c) return utf8;  // a small letter, a digit
    ++letters;
  }
  if (letters < 2) return utf8;
  std::string lowered;
  for (unsigned char c : cp) lowered.push_back(static_cast<char>(LowerCp1250(c)));
  return Cp1250ToUtf8(lowered);
}

// The first letter of a word in capitals (code page 1250 through UTF-8),
// marks before it kept: a sign's sentence starts so once lowered.
std::string FirstLetterRaised(const std::string& utf8) {
  std::string cp = Utf8ToCp1250(utf8);
  for (char& ch : cp) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (SignMark(c) || !WordChar(ch)) continue;
    for (int big = 0; big < 256; ++big) {
      if (big != c && LowerCp1250(static_cast<unsigned char>(big)) == c) {
        ch = static_cast<char>(big);
        break;
      }
    }
    break;
  }
  return Cp1250ToUtf8(cp);
}

// One blank-separated word, with any marks around it kept.
// "1/7", a page of seven: said as the page it is.
bool IsPageCount(const std::string& word) {
  const std::size_t slash = word.find('/');
  if (slash == 0 || slash == std::string::npos || slash + 1 == word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (i != slash && (word[i] < '0' || word[i] > '9')) return false;
  }
  return true;
}

// Pauses the written answers leave out and a voice needs: between two
// clauses, and after "okej" that opens a sentence.
struct PhraseRewrite {
  const char* written;
  const char* said;
};
constexpr PhraseRewrite kPhrases[] = {
    {"opraveny můžeš", "opravené, můžeš"},
    {"vyměněn můžeš", "vyměněn, můžeš"},
};

std::string WithPauses(std::string text) {
  for (const PhraseRewrite& p : kPhrases) {
    for (std::size_t at = text.find(p.written); at != std::string::npos; at = text.find(p.written, at)) {
      text.replace(at, std::string(p.written).size(), p.said);
      at += std::string(p.said).size();
    }
  }
  const std::string okej = "okej ";
  for (std::size_t at = text.find(okej); at != std::string::npos; at = text.find(okej, at + 1)) {
    const bool wordStart = at == 0 || text[at - 1] == ' ';
    if (wordStart && at + okej.size() < text.size() && WordChar(text[at + okej.size()])) text.insert(at + 4, ",");
  }
  return text;
}

std::string SpokenWord(std::string word) {
  if (IsPageCount(word)) return "strana " + word.substr(0, word.find('/')) + ",";
  // A path says only its last part: the file's name.
  const std::size_t slash = word.find_last_of("/\\");
  if (slash != std::string::npos) {
    std::size_t lead = 0;
    while (lead < word.size() && !WordChar(word[lead]) && word[lead] != '/' && word[lead] != '\\' &&
           word[lead] != '.' && word[lead] != '~')
      ++lead;
    word = word.substr(0, lead) + word.substr(slash + 1);
  }
  std::size_t a = 0;
  while (a < word.size() && !WordChar(word[a])) ++a;
  std::size_t b = word.size();
  while (b > a && !WordChar(word[b - 1])) --b;
  std::string core = word.substr(a, b - a);
  // Every saved game ends so: the ending tells the listener nothing.
  core = WithoutSaveSuffix(core);
  bool rewritten = false;
  for (const WordRewrite& w : kWords) {
    if (core == w.shown) {
      core = w.said;
      rewritten = true;
      break;
    }
  }
  if (!rewritten) core = CapitalsLowered(core);
  return word.substr(0, a) + core + word.substr(b);
}

}  // namespace

std::string Percent(const std::string& figure) { return Counted(figure, "procento", "procenta", "procent"); }
std::string Percent(long n) { return Percent(std::to_string(n)); }
std::string Minutes(long n) { return Counted(std::to_string(n), "minuta", "minuty", "minut"); }
std::string MeterPercent(float value) { return CountedMeter(value, "procento", "procenta", "procent"); }
std::string MeterMinutes(float value) { return CountedMeter(value, "minuta", "minuty", "minut"); }

std::string SpokenForm(const std::string& utf8) {
  // One line of words with single blanks, "=" read as a pause.
  std::string flat;
  for (char c : utf8) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '=';
    if (blank) {
      if (!flat.empty() && flat.back() != ' ') flat.push_back(' ');
    } else {
      flat.push_back(c);
    }
  }
  flat = Pauses(flat);
  std::string words;
  std::size_t start = 0;
  while (start < flat.size()) {
    std::size_t end = flat.find(' ', start);
    if (end == std::string::npos) end = flat.size();
    if (end > start) {
      const std::string written = flat.substr(start, end - start);
      std::string said = SpokenWord(written);
      // A sign lowered word by word still starts its sentences with a
      // capital: after a full stop within the text, or at its opening quote.
      const char before = words.empty() ? ' ' : words.back();
      const bool opens = before == '.' || before == '!' || before == '?' || written.rfind("\xE2\x80\x9E", 0) == 0;
      if (said != written && opens && CapitalsLowered(written) == said) said = FirstLetterRaised(said);
      if (!words.empty()) words += ' ';
      words += said;
    }
    start = end + 1;
  }
  // "72 %", "72%" and "-3 %": the number with its Czech noun.
  std::string out;
  for (std::size_t i = 0; i < words.size();) {
    const bool wordStart = i == 0 || words[i - 1] == ' ';
    const bool sign = words[i] == '-' && wordStart && i + 1 < words.size() && IsDigit(words[i + 1]);
    if (sign || (IsDigit(words[i]) && (i == 0 || !IsDigit(words[i - 1])))) {
      std::size_t j = sign ? i + 1 : i;
      while (j < words.size() && IsDigit(words[j])) ++j;
      std::size_t k = j;
      if (k < words.size() && words[k] == ' ') ++k;
      if (k < words.size() && words[k] == '%') {
        out += Percent(words.substr(i, j - i));
        i = k + 1;
        continue;
      }
      out.append(words, i, j - i);
      i = j;
      continue;
    }
    out.push_back(words[i++]);
  }
  return Tidy(WithPauses(out));
}

}  // namespace raketa
