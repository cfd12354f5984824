// The game's files on the host's file system: reading them and asking
// what lies where (the writing is in host_file_writes.cpp).
#include "services/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "services/host_errors.h"
#include "services/host_file_calls.h"

namespace raketa {

using namespace host_calls;

void HostFiles::ReadStart(const std::string& host, const std::string& path, void* into, std::size_t size) {
  if (host.empty()) throw IoError(io::InvalidFilename, path);
  int fd = OpenFile(host, path, O_RDONLY);
  long n = ReadFully(fd, into, size);
  int err = errno;
  ::close(fd);
  if (n < 0) throw IoError(CodeFromErrno(err), path);
  if (static_cast<std::size_t>(n) < size) throw IoError(io::ReadBeyondEnd, path);
}

std::vector<unsigned char> HostFiles::ReadWhole(const std::string& host, const std::string& path) {
  if (host.empty()) throw IoError(io::InvalidFilename, path);
  int fd = OpenFile(host, path, O_RDONLY);
  // The game's data are plain files of a known size: a device such as
  // /dev/zero never ends, and a file far larger than any the game ships
  // would only eat the memory the running game needs.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw IoError(io::NotAPlainFile, path);
  }
  if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > kMostDataFileBytes) {
    ::close(fd);
    throw IoError(io::TooLarge, path);
  }
  std::vector<unsigned char> data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  unsigned char chunk[4096];
  for (;;) {
    long n = ReadFully(fd, chunk, sizeof chunk);
    if (n < 0) {
      int err = errno;
      ::close(fd);
      throw IoError(CodeFromErrno(err), path);
    }
    data.insert(data.end(), chunk, chunk + n);
    // A file that grows while it is read stops at the limit all the same.
    if (data.size() > kMostDataFileBytes) {
      ::close(fd);
      throw IoError(io::TooLarge, path);
    }
    if (static_cast<std::size_t>(n) < sizeof chunk) break;
  }
  ::close(fd);
  return data;
}

std::string HostFiles::Version(const std::string& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return {};
  std::error_code ec;
  const std::filesystem::path where = std::filesystem::absolute(host, ec);
  return (ec ? host : where.string()) + '\n' + std::to_string(st.st_size) + '\n' +
         std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec);
}

void HostFiles::Remove(const std::string& host, const std::string& path) {
  if (::unlink(host.c_str()) != 0) throw IoError(CodeFromErrno(errno), path);
}

std::optional<std::int64_t> HostFiles::WrittenAt(const std::string& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::int64_t>(st.st_mtime);
}

bool HostFiles::IsDevice(const std::string& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool HostFiles::IsFile(const std::string& host) {
  std::error_code ec;
  return std::filesystem::is_regular_file(host, ec);
}

bool HostFiles::IsReadableFolder(const std::string& host) {
  DIR* dir = ::opendir(host.c_str());
  if (dir == nullptr) return false;
  ::closedir(dir);
  return true;
}

void HostFiles::MakeSaveFolder() {
  if (folders_.saves.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folders_.saves, ec);
}

}  // namespace raketa

