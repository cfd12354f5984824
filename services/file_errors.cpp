/*
 * Turns the game's I/O error codes into the text the player reads, and converts paths between the
 * game's code page 1250 form and the host's UTF-8 form. IoError's what() holds only IoMessage's
 * text. Report adds the path and the detail to it. HostPath converts a game path and joins it to a
 * folder, and ShownPath converts a host path back for messages.
 */
#include "services/file_errors.h"

#include "services/cp1250.h"
#include "services/host_errors.h"

namespace raketa {

std::string IoMessage(int code) {
  switch (code) {
    case io::FileNotFound: return "File not found";
    case io::InvalidFilename: return "Invalid filename";
    case io::TooManyOpenFiles: return "Too many open files";
    case io::AccessDenied: return "File access denied";
    case io::ReadBeyondEnd: return "Read beyond end of file";
    case io::DiskFull: return "Disk full";
    case io::InvalidRecord: return "Invalid world record";
    case io::NotAFile: return "Not a file (a pipe, a socket or a block device)";
    case io::NotAPlainFile: return "Not a plain file (a device, a pipe or a socket)";
    case io::TooLarge: return "File too large for the game's data (over 4 MB)";
    default: {
      // Codes not named above fall back to the host's message. When that is empty, the bare number
      // is shown: code 7 with no host text gives "I/O error 7".
      const std::string host = HostErrorMessage(code);
      return host.empty() ? "I/O error " + std::to_string(code) : host;
    }
  }
}

IoError::IoError(int code, std::string path, std::string detail)
    : std::runtime_error(IoMessage(code)), code_(code), path_(std::move(path)), detail_(std::move(detail)) {}

std::string IoError::Report() const {
  std::string r = IoMessage(code_);
  // Code 2 with path "a.sav" and detail "x" gives "File not found (a.sav): x".
  if (!path_.empty()) r += " (" + path_ + ")";
  if (!detail_.empty()) r += ": " + detail_;
  return r;
}

std::string HostPath(const std::string& gamePath, const std::string& folder) {
  // Names the player typed may hold Czech letters; the host's file names
  // are UTF-8.
  std::string p = Cp1250ToUtf8(gamePath);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  // Backslashes are already replaced here, so "\hry\a.dat" counts as rooted and stays outside
  // `folder`.
  if (p.empty() || p.front() == '/' || folder.empty()) return p;
  return folder.back() == '/' ? folder + p : folder + "/" + p;
}

std::string ShownPath(const std::string& hostPath) { return Utf8ToCp1250(hostPath); }

}  // namespace raketa
