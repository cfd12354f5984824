// The dialogs' listing, selection and choices over std::filesystem.
#include "presentation/boxes/file_dialog_model.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "services/save_names.h"

namespace raketa {

namespace fs = std::filesystem;

namespace {

// Lowercases only the ASCII letters A to Z. Other bytes, including every byte of a UTF-8 sequence,
// pass unchanged, so accented letters keep their byte values when names are compared.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// "x.sav" in any letter case; ".sav" alone is a hidden file, no saved game.
bool IsSaveGame(const fs::path& p) { return p.has_extension() && HasSaveSuffix(p.filename().string()); }

// Gives the modification time in local time as "dd.mm.yyyy hh:mm". When stat fails it gives an
// empty string, and the entry is then listed without a date.
std::string Modified(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return {};
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M", &local);
  return buf;
}

// An empty string stands for the current directory. weakly_canonical resolves the part of the path
// that exists and keeps the rest as written. If either step reports an error, the lexically
// normalised input is returned instead, and that may still be relative.
fs::path Absolute(const std::string& directory) {
  std::error_code ec;
  fs::path p = directory.empty() ? fs::current_path(ec) : fs::path(directory);
  fs::path canonical = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? p.lexically_normal() : canonical;
}

// Drops trailing continuation bytes (10xxxxxx) and then the lead byte, so one whole UTF-8
// character goes. For example, "ač" (61 C4 8D) loses 8D, then C4, and stops at "a".
void PopLastCharacter(std::string& utf8) {
  while (!utf8.empty()) {
    const unsigned char c = static_cast<unsigned char>(utf8.back());
    utf8.pop_back();
    if ((c & 0xC0) != 0x80) break;  // stop after the lead byte
  }
}

// Inside the working directory a path is given relative to it.
std::string AsChosen(const fs::path& p, const std::string& workDir) {
  // The path equal to workDir gives ".", which counts as inside. An empty result means the two
  // paths could not be related, and the path is then given as it is.
  const fs::path relative = p.lexically_relative(workDir);
  const bool inside = !relative.empty() && *relative.begin() != "..";
  return inside ? relative.generic_string() : p.generic_string();
}

}  // namespace

// The save dialog starts with the initial name and the name field focused; the load dialog starts
// with the list focused. A start directory outside the allowed one falls back to that directory.
FileDialogModel::FileDialogModel(Kind kind, const std::string& directory, const std::string& base,
                                 const std::string& inside)
    : kind_(kind), workDir_(Absolute(base).string()), inside_(inside.empty() ? std::string() : Absolute(inside).string()) {
  if (kind_ == Kind::Save) name_ = kInitialName;
  focus_ = kind_ == Kind::Save ? Focus::Name : Focus::List;
  std::string start = directory.empty() ? workDir_ : Absolute(directory).string();
  if (!Inside(start)) start = inside_;
  List(start);
}

// With no restriction every path is inside. The test is lexical and resolves no links, so callers
// pass paths already made absolute. With inside_ "/saves", "/saves/a/../b" becomes "b" and is
// inside; "/etc" becomes "../etc" and is outside.
bool FileDialogModel::Inside(const std::string& path) const {
  if (inside_.empty()) return true;
  const fs::path relative = fs::path(path).lexically_normal().lexically_relative(inside_);
  return !relative.empty() && *relative.begin() != "..";
}

// Re-reads the shown directory. It saves what List resets, restores the message over whatever List
// left, and keeps the selection index.
void FileDialogModel::Relist() {
  const int selected = selected_;
  const std::string name = name_;
  const bool proposed = proposed_;
  const std::string message = message_;
  List(directory_);
  message_ = message;
  // A selection past the new end is pulled back to the last entry, for example 7 with five entries
  // becomes 4. With no previous selection, List's own choice stays.
  if (!entries_.empty() && selected >= 0) selected_ = std::min(selected, static_cast<int>(entries_.size()) - 1);
  // A name the player typed stays; a proposed one follows the selection.
  if (!proposed || kind_ == Kind::Save) {
    name_ = name;
    proposed_ = proposed;
  } else if (selected_ >= 0 && !entries_[selected_].directory) {
    name_ = entries_[selected_].name;
  }
}

// The save dialog keeps its name field across directories; the load dialog
// proposes the first saved game of each.
void FileDialogModel::List(const std::string& directory) {
  directory_ = directory;
  entries_.clear();
  const fs::path dir(directory);
  // No ".." entry is offered in the allowed directory itself or at the filesystem root (whose
  // parent is itself), so the list cannot lead out of either.
  const bool top = !inside_.empty() && fs::path(directory).lexically_normal() == fs::path(inside_);
  if (!top && dir.has_parent_path() && dir.parent_path() != dir) entries_.push_back({"..", true, {}});
  std::vector<DialogEntry> dirs, files;
  std::error_code ec;
  // The listing stops at the first read error; the entries gathered up to then are still shown.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string name = p.filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code typeError;
    // An entry whose type cannot be read fails both tests and is left out.
    if (it->is_directory(typeError)) {
      dirs.push_back({name, true, Modified(p)});
    } else if (IsSaveGame(p) && it->is_regular_file(typeError)) {
      files.push_back({name, false, Modified(p)});
    }
  }
  if (ec) message_ = "Složku nelze přečíst.";
  // Orders names without regard to ASCII case. Ties are broken by exact bytes, so "A.sav" comes
  // before "a.sav" in a fixed order.
  auto byName = [](const DialogEntry& a, const DialogEntry& b) {
    const std::string la = Lower(a.name), lb = Lower(b.name);
    return la != lb ? la < lb : a.name < b.name;
  };
  std::sort(dirs.begin(), dirs.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  // The resulting order is "..", then directories, then saved games.
  entries_.insert(entries_.end(), dirs.begin(), dirs.end());
  entries_.insert(entries_.end(), files.begin(), files.end());
  first_ = 0;
  selected_ = -1;
  if (entries_.empty()) return;
  // The load dialog starts on the first saved game.
  int start = 0;
  // When there is no saved game, the load dialog selects entry 0 and proposes an empty name.
  if (kind_ == Kind::Load) {
    auto file = std::find_if(entries_.begin(), entries_.end(), [](const DialogEntry& e) { return !e.directory; });
    if (file != entries_.end()) start = static_cast<int>(file - entries_.begin());
  }
  selected_ = start;
  if (kind_ == Kind::Load) {
    name_ = entries_[start].directory ? std::string() : entries_[start].name;
    proposed_ = true;
  }
}

// Selecting a directory leaves the name field as it was.
void FileDialogModel::Select(int index) {
  if (entries_.empty()) return;
  selected_ = std::clamp(index, 0, static_cast<int>(entries_.size()) - 1);
  if (!entries_[selected_].directory) {
    name_ = entries_[selected_].name;
    proposed_ = true;
  }
}

void FileDialogModel::Move(int delta) {
  message_.clear();
  focus_ = Focus::List;
  Select(selected_ + delta);
}

// Moving by the whole count clamps to the first or the last entry.
void FileDialogModel::Home() { Move(-static_cast<int>(entries_.size())); }
void FileDialogModel::End() { Move(static_cast<int>(entries_.size())); }

// The first typed text replaces a proposed name. Control bytes below 32 are dropped, and the name
// grows to at most 200 bytes.
void FileDialogModel::Type(const std::string& utf8) {
  message_.clear();
  if (proposed_) name_.clear();
  proposed_ = false;
  focus_ = Focus::Name;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) < 32 || name_.size() >= 200) continue;
    name_ += c;
  }
}

void FileDialogModel::Tab() {
  message_.clear();
  focus_ = focus_ == Focus::List ? Focus::Name : Focus::List;
}

// In the name field a proposed name is cleared whole, and a typed one loses its last character.
// Otherwise, or when the name is empty, the key goes up to the parent directory.
void FileDialogModel::Backspace() {
  message_.clear();
  if (focus_ == Focus::Name && !name_.empty()) {
    if (proposed_) name_.clear();
    PopLastCharacter(name_);
    proposed_ = false;
    return;
  }
  Parent();
}

// Does nothing at the root or where the parent lies outside the allowed directory. The directory
// just left is selected again after listing.
void FileDialogModel::Parent() {
  const fs::path dir(directory_);
  if (!dir.has_parent_path() || dir.parent_path() == dir) return;
  if (!Inside(dir.parent_path().string())) return;
  const std::string came = dir.filename().string();
  List(dir.parent_path().string());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].directory && entries_[i].name == came) selected_ = static_cast<int>(i);
  }
}

// While the overwrite question is open, Escape answers no.
FileDialogModel::Outcome FileDialogModel::Escape() {
  if (asking_) return Answer(false);
  return Outcome::Cancelled;
}

// In the list, Enter opens the selection. In the name field, an empty name opens a selected
// directory, and a typed name is chosen.
FileDialogModel::Outcome FileDialogModel::Enter() {
  if (asking_) return Answer(true);
  message_.clear();
  if (focus_ == Focus::List && selected_ >= 0) return Open(entries_[selected_]);
  if (name_.empty()) {
    if (selected_ >= 0 && entries_[selected_].directory) return Open(entries_[selected_]);
    return Outcome::Stay;
  }
  return Choose(name_);
}

FileDialogModel::Outcome FileDialogModel::Open(const DialogEntry& entry) {
  if (!entry.directory) return Choose(entry.name);
  if (entry.name == "..") {
    Parent();
  } else {
    List((fs::path(directory_) / entry.name).string());
  }
  return Outcome::Stay;
}

// A relative name is taken from the shown directory. The restriction is tested on the resolved
// absolute path, so a name such as "../x" that leads out is refused. A name that is a directory is
// opened instead of chosen. Loading also tries the name with the save suffix added. Saving needs
// an existing parent directory and asks before replacing an existing file.
FileDialogModel::Outcome FileDialogModel::Choose(const std::string& typed) {
  fs::path p = fs::path(typed).is_absolute() ? fs::path(typed) : fs::path(directory_) / typed;
  p = p.lexically_normal();
  std::error_code ec;
  if (!Inside(Absolute(p.string()).string())) {
    message_ = "Ukládat a nahrávat lze jen ve složce uložených her.";
    return Outcome::Stay;
  }
  if (fs::is_directory(p, ec)) {
    List(Absolute(p.string()).string());
    if (kind_ == Kind::Save) {
      name_ = kInitialName;
      proposed_ = true;
    }
    return Outcome::Stay;
  }
  if (kind_ == Kind::Load) {
    if (!fs::is_regular_file(p, ec)) {
      const fs::path withSuffix = WithSaveSuffix(p.string());
      if (fs::is_regular_file(withSuffix, ec)) p = withSuffix;
    }
    if (!fs::is_regular_file(p, ec)) {
      message_ = "Soubor " + typed + " nebyl nalezen.";
      return Outcome::Stay;
    }
  } else {
    p = SaveDialogName(p.string(), fs::is_character_file(p, ec));
    if (!fs::is_directory(p.parent_path(), ec)) {
      message_ = "Složka pro " + typed + " neexistuje.";
      return Outcome::Stay;
    }
    if (fs::exists(p, ec)) {
      asking_ = true;
      pending_ = p.string();
      message_ = "Soubor " + p.filename().string() + " už existuje. Přepsat? (A/N)";
      return Outcome::Stay;
    }
  }
  // A result inside the working directory is given relative to it.
  result_ = AsChosen(p, workDir_);
  return Outcome::Chosen;
}

// Has no effect unless the overwrite question is open. Answering no returns to the dialog with the
// message cleared.
FileDialogModel::Outcome FileDialogModel::Answer(bool yes) {
  if (!asking_) return Outcome::Stay;
  asking_ = false;
  message_.clear();
  if (!yes) return Outcome::Stay;
  result_ = AsChosen(fs::path(pending_), workDir_);
  return Outcome::Chosen;
}

// Scrolls just enough to show the selection, then keeps the window within the entries. For
// example, 30 entries, 10 rows, first 0 and selection 14 give first 5; the upper bound of 20
// leaves it at 5.
int FileDialogModel::FirstShown(int rows) {
  if (rows < 1) rows = 1;
  if (selected_ >= 0) {
    if (selected_ < first_) first_ = selected_;
    if (selected_ >= first_ + rows) first_ = selected_ - rows + 1;
  }
  first_ = std::clamp(first_, 0, std::max(0, static_cast<int>(entries_.size()) - rows));
  return first_;
}

}  // namespace raketa
