/*
 * Splits the typed line into words at spaces, commas and tabs, and strips sentence marks and
 * typographic quotes from the ends of each word. Small UTF-8 helpers join words, capitalise a
 * first letter and shorten text by letters. Matching goes through InList, which compares the
 * accent-free form of a word against a table.
 */
#include "commands/reading_tokens.h"

#include "services/cp1250.h"

namespace raketa::reading {

Words Tokens(const std::string& utf8) {
  Words words;
  std::string word;
  // Runs at each separator and once at the end. A word that stripping leaves empty is dropped, so
  // "vezmi ,, kartu" gives two words.
  auto end = [&] {
    // Marks around a word belong to the sentence ("kartu.", "„kartu“").
    while (!word.empty() && std::string_view(".,!;:?\"'()").find(word.back()) != std::string_view::npos) word.pop_back();
    while (!word.empty() && std::string_view("\"'(").find(word.front()) != std::string_view::npos) word.erase(0, 1);
    // These quotes take several bytes in UTF-8, so they are matched as substrings after the ASCII
    // marks are gone. For example, "kartu“." first loses the dot, then the closing quote.
    for (std::string_view quote : {"„", "“", "”"}) {
      if (word.rfind(quote, 0) == 0) word.erase(0, quote.size());
      if (word.size() >= quote.size() && word.compare(word.size() - quote.size(), quote.size(), quote) == 0) {
        word.erase(word.size() - quote.size());
      }
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  // Splitting looks only at ASCII bytes, which never occur inside a multibyte UTF-8 sequence.
  for (char c : utf8) {
    if (c == ' ' || c == ',' || c == '\t') {
      end();
    } else {
      word += c;
    }
  }
  end();
  // A lone question mark stands for the help.
  if (words.empty() && utf8.find('?') != std::string::npos) words.push_back("?");
  return words;
}

std::string Joined(const Words& words, std::size_t from) {
  std::string out;
  // Joins from index `from` with single spaces. A `from` at or past the end gives an empty string.
  for (std::size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
  return out;
}

bool Said(const std::string& word, std::initializer_list<std::string_view> list) { return InList(word, list); }

std::string Capital(const std::string& utf8) {
  static const std::u32string kLower = U"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
  static const std::u32string kUpper = U"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ";
  char32_t cp = 0;
  // A result of 0 from DecodeUtf8 means no letter could be read, and the text is returned
  // unchanged.
  const std::size_t n = DecodeUtf8(utf8, 0, cp);
  if (n == 0) return utf8;
  // Only ASCII and Czech lower-case letters have capitals in the tables; any other first letter is
  // kept as it is.
  const std::size_t at = kLower.find(cp);
  std::string out;
  AppendUtf8(out, at == std::u32string::npos ? cp : kUpper[at]);
  return out + utf8.substr(n);
}

std::string Shortened(const std::string& utf8, std::size_t letters) {
  std::size_t i = 0;
  char32_t cp = 0;
  for (std::size_t n = 0; n < letters && i < utf8.size(); ++n) {
    const std::size_t step = DecodeUtf8(utf8, i, cp);
    // A step of 0 still advances one byte, so the loop always ends. Each decoded code point counts
    // as one letter.
    i += step == 0 ? 1 : step;
  }
  return utf8.substr(0, i);
}

}  // namespace raketa::reading
