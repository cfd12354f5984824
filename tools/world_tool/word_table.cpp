/*
 * Builds a tab-separated word table for the game from a TOML file, the world record and a Czech
 * dictionary. The item and fixture names in the record, decoded from code page 1250, seed a map of
 * things. The Words.Things and Words.Also entries then add adjectives and other nouns to that map.
 * Thing lines come first, then room, target and verb lines. Words.Also must be read after
 * Words.Things, because each of its keys must already be a thing.
 */
#include "word_table.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include <toml++/toml.h>

#include "encoding.h"

namespace raketa::worldtool {

namespace {

// Splits on any whitespace, so an empty or all-blank phrase gives an empty vector.
std::vector<std::string> Split(const std::string& phrase) {
  std::istringstream in(phrase);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Keeps the first occurrence of each form in its original order, joined by single spaces. For
// example, {"karta", "karty", "karta"} gives "karta karty".
std::string Joined(const std::vector<std::string>& forms) {
  std::vector<std::string> seen;
  std::string out;
  for (const std::string& f : forms) {
    if (std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
    seen.push_back(f);
    out += (out.empty() ? "" : " ") + f;
  }
  return out;
}

// "přístupová karta": the noun's forms and its accusative, the adjectives'
// forms.
struct Phrase {
  std::string noun;
  std::vector<std::string> adjectives;
  std::vector<std::string> also;  // other nouns for the same thing
};

// The last word is the noun and every word before it is an adjective. For example, "přístupová
// karta" gives the noun "karta" and the adjectives {"přístupová"}.
Phrase ReadPhrase(const std::string& text, const std::string& where) {
  std::vector<std::string> words = Split(text);
  if (words.empty()) throw ToolError(where + ": an empty name");
  Phrase p;
  p.noun = words.back();
  words.pop_back();
  p.adjectives = words;
  return p;
}

// Produces "accusative TAB noun forms TAB adjective forms". The accusative comes from the main
// noun only, while the forms of every noun in `also` join the main noun's forms.
std::string Forms(const Phrase& p, const Dictionary& d) {
  std::vector<std::string> forms = d.Forms(p.noun);
  for (const std::string& noun : p.also) {
    for (const std::string& f : d.Forms(noun)) forms.push_back(f);
  }
  std::string out = d.Accusative(p.noun) + "\t" + Joined(forms) + "\t";
  std::vector<std::string> adjectives;
  for (const std::string& a : p.adjectives) {
    for (const std::string& f : d.AdjectiveForms(a)) adjectives.push_back(f);
  }
  return out + Joined(adjectives);
}

// A single string becomes a one-element list. Any non-string inside an array is rejected.
std::vector<std::string> Strings(const toml::node& n, const std::string& where) {
  std::vector<std::string> out;
  if (const auto* s = n.as_string()) {
    out.push_back(s->get());
    return out;
  }
  const toml::array* list = n.as_array();
  if (!list) throw ToolError(where + ": must be a text or a list of texts");
  for (const toml::node& item : *list) {
    const auto* s = item.as_string();
    if (!s) throw ToolError(where + ": must be a list of texts");
    out.push_back(s->get());
  }
  return out;
}

// The names the record gives items and fixtures, UTF-8.
std::set<std::string> WorldNames(const WorldSource& src) {
  // Empty names are skipped. The set merges a name used in several places and yields the names in
  // sorted order.
  std::set<std::string> names;
  auto add = [&](std::string_view cp1250) {
    if (!cp1250.empty()) names.insert(DecodeCp1250(cp1250));
  };
  for (const TItem& item : src.world.Inventory) add(item.Name.view());
  for (const TRoom& room : src.world.Rooms) {
    for (const TItem& item : room.Items) add(item.Name.view());
    for (const TFixture& f : room.Fixtures) {
      add(f.Name.view());
      for (const TItem& item : f.Items) add(item.Name.view());
    }
  }
  return names;
}

}  // namespace

std::string WordTable(std::string_view tomlText, const std::string& file, const WorldSource& src,
                      const Dictionary& dictionary) {
  toml::table root;
  try {
    root = toml::parse(tomlText, file);
  } catch (const toml::parse_error& e) {
    throw ToolError(file + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description()));
  }
  const toml::table* words = root["Words"].as_table();
  const std::string where = file + ": Words";

  // Things: the world's names, and the phrases that give some of them
  // adjectives or name what is not an item ("hlavní ventil").
  std::map<std::string, Phrase> things;
  // Each world name starts as its own noun, with no adjectives and no other nouns.
  for (const std::string& name : WorldNames(src)) things[name] = Phrase{name, {}, {}};
  std::ostringstream out;
  out << "# The forms of the world's nouns, made by raketa-world words from " << "world.toml and hunspell-cs.\n";
  if (words) {
    for (auto&& [key, value] : *words) {
      const std::string k(key.str());
      // Every key is checked before anything is read, so a misspelt section fails the whole table.
      if (k != "Things" && k != "Also" && k != "Rooms" && k != "Targets" && k != "Verbs") throw ToolError(where + ": unknown key '" + k + "'");
    }
    if (const toml::node* list = words->get("Things")) {
      for (const std::string& text : Strings(*list, where + ".Things")) {
        Phrase p = ReadPhrase(text, where + ".Things");
        // operator[] adds the noun if the record does not name it, so Things can also name what is
        // not an item. Adjectives from several phrases accumulate, and Joined later drops repeated
        // forms.
        Phrase& known = things[p.noun];
        known.noun = p.noun;
        for (const std::string& a : p.adjectives) known.adjectives.push_back(a);
      }
    }
  }
  if (words) {
    if (const toml::node* also = words->get("Also")) {
      const toml::table* t = also->as_table();
      if (!t) throw ToolError(where + ".Also: must be a table of names");
      for (auto&& [key, value] : *t) {
        // Only names already in `things` may take other nouns; this includes those added by Things
        // above.
        auto known = things.find(std::string(key.str()));
        if (known == things.end()) throw ToolError(where + ".Also: '" + std::string(key.str()) + "' is not among the things");
        for (const std::string& text : Strings(value, where + ".Also")) {
          Phrase p = ReadPhrase(text, where + ".Also");
          known->second.also.push_back(p.noun);
          for (const std::string& a : p.adjectives) known->second.adjectives.push_back(a);
        }
      }
    }
  }
  for (const auto& [name, phrase] : things) {
    if (name.find(' ') != std::string::npos) continue;  // a name of several words is matched whole
    out << "thing\t" << name << "\t" << Forms(phrase, dictionary) << "\n";
  }
  // Without a Words table, the output holds only the heading and the thing lines.
  if (!words) return out.str();
  if (const toml::node* rooms = words->get("Rooms")) {
    const toml::table* t = rooms->as_table();
    if (!t) throw ToolError(where + ".Rooms: must be a table of room numbers");
    for (auto&& [key, value] : *t) {
      int n = 0;
      try {
        // A key with no leading number makes stoi throw. The 0 set in the catch then fails the
        // range check below.
        n = std::stoi(std::string(key.str()));
      } catch (...) {
        n = 0;
      }
      if (n < 1 || n > kRoomCount) throw ToolError(where + ".Rooms: '" + std::string(key.str()) + "' is no room");
      for (const std::string& text : Strings(value, where + ".Rooms." + std::string(key.str()))) {
        Phrase p = ReadPhrase(text, where + ".Rooms");
        // The bare noun is written before its forms so the room line names the phrase it came
        // from.
        out << "room\t" << n << "\t" << p.noun << "\t" << Forms(p, dictionary) << "\n";
      }
    }
  }
  if (const toml::node* targets = words->get("Targets")) {
    const toml::table* t = targets->as_table();
    if (!t) throw ToolError(where + ".Targets: must be a table of item names");
    for (auto&& [key, value] : *t) {
      for (const std::string& noun : Strings(value, where + ".Targets")) {
        // Targets may name any key of `things`, including names of several words that get no thing
        // line.
        if (!things.count(noun)) throw ToolError(where + ".Targets: '" + noun + "' is not among the Things");
        out << "target\t" << key.str() << "\t" << noun << "\n";
      }
    }
  }
  if (const toml::node* verbs = words->get("Verbs")) {
    const toml::table* t = verbs->as_table();
    if (!t) throw ToolError(where + ".Verbs: must be a table of actions");
    for (auto&& [key, value] : *t) {
      std::vector<std::string> forms;
      // The forms of every verb listed for one action are merged into a single line, with repeats
      // dropped.
      for (const std::string& verb : Strings(value, where + ".Verbs." + std::string(key.str()))) {
        for (const std::string& f : dictionary.VerbForms(verb)) forms.push_back(f);
      }
      out << "verb\t" << key.str() << "\t" << Joined(forms) << "\n";
    }
  }
  return out.str();
}

}  // namespace raketa::worldtool
