// The words of the natural reading: verbs by what they ask for, the lines
// that stand whole, and the little words around the nouns.  Every word is
// written without accents, as it is compared (PlainLetters), so "vezmi" and
// "vézmi" alike and "polož" as "poloz".
#pragma once

#include <initializer_list>
#include <string_view>

namespace raketa::reading {

// What a verb word asks of the line. None comes first, so a value-initialised Verb is None.
enum class Verb {
  None, Go, Take, Drop, Use, Eat, Drink, Heal, Wear, TakeOff, Examine, Look, Open, Close, Turn, Repair, Replace, Pour,
};

// One accent-free spelling of a verb, paired with its Verb; several spellings share one Verb.
struct VerbWord {
  std::string_view word;
  Verb verb;
};

// Imperatives, infinitives and some first-person forms of each verb. Some words cross over: "dej"
// is Use, "nabij", "vloz" and "zapoj" are Replace, "nalep" and "prilep" are Use while "zalep" and
// "slep" are Repair, and "pust" and "povol" open while "zastav" and "utahni" close. "podivej" and
// "koukni" are Examine here, yet kLookLines also holds them as whole lines, and "rozhledni" is
// both a Look verb and a look line.
inline constexpr VerbWord kVerbs[] = {
    {"jdi", Verb::Go},          {"jdu", Verb::Go},          {"jit", Verb::Go},           {"bez", Verb::Go},
    {"bezte", Verb::Go},        {"jed", Verb::Go},          {"pokracuj", Verb::Go},      {"vyraz", Verb::Go},
    {"dojdi", Verb::Go},        {"zajdi", Verb::Go},        {"vejdi", Verb::Go},         {"vstup", Verb::Go},
    {"projdi", Verb::Go},       {"prejdi", Verb::Go},       {"utec", Verb::Go},          {"popojdi", Verb::Go},
    {"chod", Verb::Go},         {"presun", Verb::Go},       {"vrat", Verb::Go},          {"vylez", Verb::Go},        {"odejdi", Verb::Go},       {"vyjdi", Verb::Go},       {"odejit", Verb::Go},
    {"vezmi", Verb::Take},      {"vem", Verb::Take},        {"seber", Verb::Take},       {"ber", Verb::Take},
    {"vzit", Verb::Take},       {"zvedni", Verb::Take},     {"sebrat", Verb::Take},      {"vezmu", Verb::Take},
    {"uchop", Verb::Take},      {"popadni", Verb::Take},    {"vytahni", Verb::Take},     {"vyndej", Verb::Take},
    {"poloz", Verb::Drop},      {"odloz", Verb::Drop},      {"zahod", Verb::Drop},       {"nech", Verb::Drop},
    {"vyhod", Verb::Drop},      {"odhod", Verb::Drop},      {"polozit", Verb::Drop},     {"odlozit", Verb::Drop},
    {"pouzij", Verb::Use},      {"uzij", Verb::Use},        {"aplikuj", Verb::Use},      {"pouzit", Verb::Use},
    {"spotrebuj", Verb::Use},   {"nalep", Verb::Use},       {"prilep", Verb::Use},       {"obvaz", Verb::Heal},   {"snez", Verb::Eat},        {"jez", Verb::Eat},          {"snist", Verb::Eat},
    {"najez", Verb::Eat},       {"pojez", Verb::Eat},       {"sni", Verb::Eat},          {"zakousni", Verb::Eat},
    {"najist", Verb::Eat},      {"vypij", Verb::Drink},     {"pij", Verb::Drink},        {"napij", Verb::Drink},
    {"vypit", Verb::Drink},     {"napit", Verb::Drink},     {"osetri", Verb::Heal},      {"vylec", Verb::Heal},
    {"zavaz", Verb::Heal},      {"oblec", Verb::Wear},      {"oblekni", Verb::Wear},     {"nasad", Verb::Wear},
    {"navlec", Verb::Wear},     {"oblect", Verb::Wear},     {"obleknout", Verb::Wear},   {"sundej", Verb::TakeOff},
    {"sundat", Verb::TakeOff},  {"svlec", Verb::TakeOff},   {"svlekni", Verb::TakeOff},  {"svleknout", Verb::TakeOff},
    {"vysvlec", Verb::TakeOff}, {"prohledej", Verb::Examine}, {"prohledat", Verb::Examine}, {"prozkoumej", Verb::Examine},
    {"prohledni", Verb::Examine}, {"hledej", Verb::Examine}, {"zkoumej", Verb::Examine}, {"zkontroluj", Verb::Examine},
    {"podivej", Verb::Examine}, {"koukni", Verb::Examine},  {"mrkni", Verb::Examine},    {"prohlizej", Verb::Examine},
    {"prozkoumat", Verb::Examine}, {"rozhledni", Verb::Look}, {"rozhlizej", Verb::Look}, {"otevri", Verb::Open},
    {"otevrit", Verb::Open},    {"odemkni", Verb::Open},    {"pust", Verb::Open},        {"povol", Verb::Open},
    {"uvolni", Verb::Open},     {"zavri", Verb::Close},     {"zavrit", Verb::Close},     {"zastav", Verb::Close},
    {"uzavri", Verb::Close},    {"utahni", Verb::Close},    {"zatahni", Verb::Close},    {"otoc", Verb::Turn},
    {"zatoc", Verb::Turn},      {"toc", Verb::Turn},        {"oprav", Verb::Repair},     {"opravit", Verb::Repair},
    {"zaizoluj", Verb::Repair}, {"izoluj", Verb::Repair},   {"spoj", Verb::Repair},      {"slep", Verb::Repair},
    {"zalep", Verb::Repair},    {"obmotej", Verb::Repair},  {"zaizolovat", Verb::Repair}, {"vymen", Verb::Replace},
    {"vymenit", Verb::Replace}, {"namontuj", Verb::Replace}, {"nainstaluj", Verb::Replace}, {"vloz", Verb::Replace},
    {"zapoj", Verb::Replace},   {"instaluj", Verb::Replace}, {"nalij", Verb::Pour},      {"dolij", Verb::Pour},
    {"dopln", Verb::Pour},      {"natankuj", Verb::Pour},   {"nacerpej", Verb::Pour},    {"nalit", Verb::Pour},
    {"doplnit", Verb::Pour},    {"tankuj", Verb::Pour},     {"napln", Verb::Pour},       {"prelij", Verb::Pour},      {"vylij", Verb::Pour},      {"nabij", Verb::Replace},    {"dej", Verb::Use},
};

// Lines that stand whole, after the little words are gone.
inline constexpr std::string_view kHelpLines[] = {
    "help", "prikazy", "co mam delat", "co delat", "napoveda", "pomoc", "?", "jak hrat", "navod", "co muzu delat",
    "jak se hraje", "co ted", "nevim",
};
// Whole lines that ask what the player carries. Cut forms are listed because the little words are
// gone first: "co mam u sebe" loses the filler "sebe" and matches "co mam u".
inline constexpr std::string_view kInventoryLines[] = {
    "co mam", "co mam u", "co nesu", "co mam pri", "inventar", "i", "batoh", "veci", "co drzim", "moje veci",
    "co mam v batohu", "co neses", "inventory", "co mam s",
};
// Lines that mean a look around. The English "look" and "l" stand beside the Czech forms, and
// "kolem" alone is a look line.
inline constexpr std::string_view kLookLines[] = {
    "rozhledni", "podivej", "podivej kolem", "rozhlizej", "kde jsem", "popis", "koukni kolem", "rozhledni kolem",
    "podivej kolem sebe", "rozhledni kolem sebe", "kde to jsem", "koukni", "mistnost", "popis mistnost", "look", "l", "kolem",
};

// Lines about the game itself, answered with the key that does it.
struct KeyLine {
  // Accent-free, compared like the other tables, unlike the answer.
  std::string_view line;
  std::string_view answer;  // UTF-8
};
// Each line maps to an answer that names the key. Both the bare verb and the verb with "hru" are
// listed, so "uloz" and "uloz hru" answer alike.
inline constexpr KeyLine kKeyLines[] = {
    {"uloz", "Hru uložíš klávesou F3, rychle klávesou F6."},
    {"uloz hru", "Hru uložíš klávesou F3, rychle klávesou F6."},
    {"nahraj", "Hru nahraješ klávesou F2, rychle klávesou F7."},
    {"nahraj hru", "Hru nahraješ klávesou F2, rychle klávesou F7."},
    {"pauza", "Pauzu zapneš klávesou F4, vypneš klávesou Esc."},
    {"konec", "Hru ukončíš klávesou F10."},
    {"ukonci hru", "Hru ukončíš klávesou F10."},
    {"nova hra", "Novou hru začneš klávesou F1."},
    {"stav", "Stav ti řekne klávesa F9, řeč zapne klávesa F8."},
};

// Words that change nothing in a command ("vezmi si", "obleč se", "nech
// tu", "chtěl bych vzít", "tak teda vezmi").
inline constexpr std::string_view kFillers[] = {
    "si", "se", "prosim", "ted", "tu", "tady", "tam", "rychle", "znovu", "zase", "hned", "sebe", "sobe", "ten",
    "tenhle", "tuto", "tento", "toho", "pak", "ale", "jeste", "opatrne", "ta", "tu", "tuhle", "ty", "tyhle", "chci",
    "chtel", "chtela", "bych", "bys", "muzu", "mohu", "muzes", "musim", "potrebuju", "potrebuji", "zkus", "zkusim",
    "ja", "mi", "me", "mne", "teda", "tak", "no", "jo", "ok", "hele", "asi", "radsi", "nejdriv", "potom", "taky",
    "take", "pls", "prosimte", "mohl", "mohla", "laskave", "honem", "uz", "konecne",
    "nejak", "nejaky", "nejakou", "trochu", "tou", "tim", "svuj", "svou", "moji", "muj", "odsud", "odtud", "myslim",
    "mel", "mela", "rad", "rada", "by", "mohl", "zkusit", "chtel", "jen", "prave", "hezky", "pekne",
};

// Words that stand for what was last named ("vezmi ji", "sněz to").
inline constexpr std::string_view kPronouns[] = {
    "ho", "ji", "je", "to", "jej", "nej", "ni", "tohle", "toto", "tamto", "ono", "ona", "oni",
};

// How many: everything there is, or a number of one thing.
struct QuantityWord {
  // An accent-free word or a digit string.
  std::string_view word;
  int count;  // 0: all
};
// Words for all carry 0, and the others carry their number. Spelled and digit forms both appear,
// so "dve", "oba" and "2" all give 2.
inline constexpr QuantityWord kQuantityWords[] = {
    {"vse", 0}, {"vsechno", 0}, {"vsechny", 0}, {"vsecko", 0}, {"vsechen", 0}, {"vsechnu", 0}, {"vsema", 0},
    {"veskere", 0}, {"cele", 0}, {"dva", 2}, {"dve", 2}, {"oba", 2}, {"obe", 2}, {"tri", 3}, {"ctyri", 4},
    {"jeden", 1}, {"jednu", 1}, {"jedno", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"1", 1}, {"oboji", 2}, {"pet", 5},
    {"sest", 6}, {"5", 5}, {"6", 6},
};
// The quantity words as a plain list, plus "veci" and "vec", which carry no count. "vsema", "cele"
// and the digits appear only in kQuantityWords.
inline constexpr std::string_view kQuantities[] = {
    "vse", "vsechno", "vsechny", "vsecko", "vsechen", "vsechnu", "veskere", "dva", "dve", "oba", "obe", "tri", "ctyri",
    "jeden", "jednu", "jedno", "veci", "vec", "oboji", "pet", "sest",
};

// Words of questions and of a player who is stuck, known so that a slip
// is not made of them.
inline constexpr std::string_view kOtherWords[] = {
    "kolik", "kde", "kam", "kudy", "jak", "co", "proc", "ktery", "ktera", "nevim", "pomoz", "porad", "poradit",
    "dal", "mam", "muzu", "delat", "napoveda", "pomoc", "jit", "vede", "cesta", "dvere", "dveri", "dvermi",
};

// Words that stand for the room around the player ("prohledej to tu").
inline constexpr std::string_view kHereWords[] = {
    "to", "mistnost", "mistnosti", "okoli", "vse", "vsechno", "kolem", "prostor", "vsude", "celou", "cele",
};

// Prepositions that start a further part of a command.
inline constexpr std::string_view kPrepositions[] = {"z", "ze", "na", "do", "k", "ke", "od", "pro", "v", "ve", "po", "u", "pod", "za"};

// The four direction words of the handlers and the ways players say them.
struct DirectionWord {
  // Any accepted spelling, accent-free.
  std::string_view word;
  // One of the four full names, the same strings IsDirection in second_reading.cpp accepts.
  std::string_view meant;
};
// Single letters and the noun and adverb forms all map to one direction, so "severu" gives
// "sever". "v" and "z" are also in kPrepositions, so a word's reading depends on which table it is
// looked up in.
inline constexpr DirectionWord kDirections[] = {
    {"s", "sever"},        {"sever", "sever"},     {"severu", "sever"},   {"severne", "sever"},
    {"j", "jih"},          {"jih", "jih"},         {"jihu", "jih"},       {"jizne", "jih"},    
    {"v", "vychod"},       {"vychod", "vychod"},   {"vychodu", "vychod"}, {"vychodne", "vychod"},
    {"z", "zapad"},        {"zapad", "zapad"},     {"zapadu", "zapad"},   {"zapadne", "zapad"}, 
};

// An exact comparison: unlike InList, no PlainLetters is applied, so `w` must already be in the
// accent-free form of the list to match.
inline bool OneOf(std::string_view w, std::initializer_list<std::string_view> list) {
  for (std::string_view x : list) {
    if (w == x) return true;
  }
  return false;
}

}  // namespace raketa::reading
