/*
 * Finds the game's folders on a desktop system in two steps. ReadSurroundings reads the
 * command-line data option, the process environment, the working folder and the executable's
 * folder. ChooseFolders then picks config, data, saves and state from those values alone. Because
 * the second step takes a plain Surroundings value, its choices can be made from any set of
 * inputs.
 */
#include "app/start_up_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "services/game_files.h"

namespace raketa {

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
  // An unset variable and one set to an empty value both come back as "", and every caller treats
  // them the same.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool HoldsWorld(const fs::path& folder) {
  std::error_code ec;
  // With the error_code overload, a missing or unreadable folder just counts as not holding the
  // world, and nothing is thrown.
  return fs::is_regular_file(folder / kWorldFile, ec);
}

std::string Within(const std::string& base, const std::string& path) {
  // Joins and normalises the path, for example "/usr/bin" with "../share/raketa" gives
  // "/usr/share/raketa"; an absolute path replaces base.
  return (fs::path(base) / path).lexically_normal().string();
}

// The XDG base folder `variable` names, or its default under the home
// folder; a relative value is not valid and is ignored.
std::string BaseFolder(const std::string& variable, const std::string& home, const char* fallback) {
  // Only a value that starts with '/' is taken; with no home folder either, the result is "" and
  // the caller leaves that folder unset.
  if (!variable.empty() && variable.front() == '/') return variable;
  if (home.empty()) return {};
  return Within(home, fallback);
}

}  // namespace

Surroundings ReadSurroundings(const std::string& dataOption, const std::string& installedData) {
  Surroundings s;
  s.dataOption = dataOption;
  s.dataVariable = Variable("RAKETA_DATA");
  std::error_code ec;
  s.workingFolder = fs::current_path(ec).string();
  // Without /proc, read_symlink fails, executableFolder stays empty, and the check beside the
  // executable is skipped.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) s.executableFolder = exe.parent_path().string();
  s.installedData = installedData;
  s.xdgDataHome = Variable("XDG_DATA_HOME");
  s.xdgStateHome = Variable("XDG_STATE_HOME");
  s.xdgConfigHome = Variable("XDG_CONFIG_HOME");
  s.home = Variable("HOME");
  return s;
}

GameFolders ChooseFolders(const Surroundings& s) {
  GameFolders f;
  const std::string configHome = BaseFolder(s.xdgConfigHome, s.home, ".config");
  if (!configHome.empty()) f.config = Within(configHome, "raketa");
  // The option wins over RAKETA_DATA, and a relative choice is resolved against the working
  // folder, not checked for the world file.
  const std::string chosen = !s.dataOption.empty() ? s.dataOption : s.dataVariable;
  if (!chosen.empty()) {
    f.data = Within(s.workingFolder, chosen);
  } else if (HoldsWorld(s.workingFolder)) {
    // Config is already set here, but saves and state are left as GameFolders starts them.
    return f;  // portable: everything in the working folder
  } else if (!s.executableFolder.empty() && HoldsWorld(Within(s.executableFolder, "../share/raketa"))) {
    f.data = Within(s.executableFolder, "../share/raketa");
  } else {
    // This is the last resort, and it is used without checking that the world file is there.
    f.data = s.installedData;
  }
  const std::string dataHome = BaseFolder(s.xdgDataHome, s.home, ".local/share");
  const std::string stateHome = BaseFolder(s.xdgStateHome, s.home, ".local/state");
  // Without a home folder the saves stay in the working folder.
  if (!dataHome.empty()) f.saves = Within(dataHome, "raketa");
  if (!stateHome.empty()) f.state = Within(stateHome, "raketa");
  return f;
}

}  // namespace raketa
