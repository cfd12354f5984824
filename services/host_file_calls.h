// The host's file calls the game's file access shares between reading and
// writing: whole reads and writes that go on after a signal, and opening a
// file without waiting for anybody at the other end.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

namespace raketa::host_calls {

// Reads up to `size` bytes; returns how many were read, or -1 with errno.
long ReadFully(int fd, void* buf, std::size_t size);
// Writes all `size` bytes; false with errno set.
bool WriteFully(int fd, const void* buf, std::size_t size);
// The folder a path lies in ("." for a bare name).
std::string DirectoryOf(const std::string& path);
// Only regular files and character devices (/dev/full, /dev/null) are
// files to the game: a pipe would block it for ever, a socket cannot be
// opened, a block device is a disk.
bool Usable(const struct stat& st);
// Opens without waiting for anybody at the other end.  A directory is
// refused as "access denied", anything else that is not a file as such
// (IoError naming `path`).
int OpenFile(const std::string& host, const std::string& path, int flags);

}  // namespace raketa::host_calls
