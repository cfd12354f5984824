/*
 * Reads the whole word table once only to see whether it throws, and gives back that IoError; no
 * version means no table.
 */
#include "app/word_table_check.h"

namespace raketa {

std::optional<IoError> WordTableRefused(GameFiles& files) {
  const std::string host = HostPath(kWordTableFile, files.Folders().data);
  if (files.Version(host).empty()) return std::nullopt;
  try {
    files.ReadWhole(host, ShownPath(host));
  } catch (const IoError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace raketa
