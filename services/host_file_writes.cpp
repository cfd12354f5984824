// Writing the game's files on the host's file system: a save goes whole or
// not at all.
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "services/host_errors.h"
#include "services/host_file_calls.h"
#include "services/host_files.h"
#include "services/save_names.h"

namespace raketa {

using namespace host_calls;

namespace {

// A save name that is a symbolic link names the file the link points to:
// the save must write that file and keep the link, as writing through the
// path always did.  Follows the chain of links to its end, which need not
// exist yet; a loop is refused as the system refuses it.
std::string FinalTarget(const std::string& host, const std::string& path) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  std::string at = host;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    if (hops == kMostLinks) throw IoError(CodeFromErrno(ELOOP), path);
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
    ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n < 0) throw IoError(CodeFromErrno(errno), path);
    target.resize(static_cast<std::size_t>(n));
    if (target.empty()) throw IoError(CodeFromErrno(ENOENT), path);
    at = target.front() == '/' ? target : DirectoryOf(at) + "/" + target;
  }
}

// A file-size limit must give an error, not kill the game.  The signal
// the limit raises is held back for this thread while the record is written
// and then taken off, so nothing changes for the rest of the program.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
#ifndef __EMSCRIPTEN__
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &only, &before_);
#endif
  }
  ~FileSizeSignalHeld() {
#ifndef __EMSCRIPTEN__
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, SIGXFSZ);
    const timespec now{};
    const int saved = errno;
    while (sigtimedwait(&only, nullptr, &now) == SIGXFSZ) {
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    errno = saved;
#endif
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
#ifndef __EMSCRIPTEN__
  sigset_t before_{};
#endif
};

bool WriteAndSync(int fd, const void* data, std::size_t size) { return WriteFully(fd, data, size) && ::fsync(fd) == 0; }

// The writing game's process and eight hex digits no other write is likely
// to pick (a count and the clock).  A name taken all the same is tried
// again with the next.
std::string UniqueTag() {
  static std::atomic<unsigned> count{0};
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  std::uint32_t h = 2166136261u;
  for (long part : {static_cast<long>(count++), static_cast<long>(now.tv_nsec), static_cast<long>(now.tv_sec)}) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint8_t>(part >> (8 * i));
      h *= 16777619u;
    }
  }
  char tag[32];
  std::snprintf(tag, sizeof tag, "%ld-%08x", static_cast<long>(::getpid()), static_cast<unsigned>(h));
  return tag;
}

// A temporary file whose game has ended (or that is older than a minute,
// which no save takes) is a leftover; one of a game still running may be
// its save of the same name, still being written.
bool LeftBehind(const std::string& tag, const struct stat& st) {
  if (std::time(nullptr) - st.st_mtime >= 60) return true;
  const long pid = std::strtol(tag.c_str(), nullptr, 10);
  return pid > 0 && pid != static_cast<long>(::getpid()) && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The new file takes the mode of the file it replaces, and its owner and
// group where the system lets the player give them.
void TakeOver(int fd, const struct stat* old) {
  if (old == nullptr) return;
  if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  (void)::fchmod(fd, old->st_mode & 07777);
}

// Writes the bytes to a temporary file of its own in the folder `dirfd`,
// whole and on disk, and returns its name there; "" with errno set when
// that failed.  It is written first as an unnamed file, which vanishes by
// itself if the game dies while writing, and named only once complete.
// Where that cannot be done (no O_TMPFILE, or no /proc to name the file
// through) it is written under its name at once.  Each write has a name of
// its own, so that two games saving one name never write into one file.
std::string WriteTemporary(int dirfd, const std::string& prefix, const void* data, std::size_t size,
                           const struct stat* old, bool unnamed) {
  constexpr int kTries = 100;
  int fd = unnamed ? ::openat(dirfd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644) : -1;
  if (fd >= 0) {
    TakeOver(fd, old);
    if (!WriteAndSync(fd, data, size)) {
      const int err = errno;
      ::close(fd);
      errno = err;
      return {};
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    std::string named;
    for (int i = 0; i < kTries && named.empty(); ++i) {
      const std::string name = prefix + UniqueTag() + ".tmp";
      if (::linkat(AT_FDCWD, self.c_str(), dirfd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        named = name;
      } else if (errno != EEXIST) {
        break;
      }
    }
    const bool closed = ::close(fd) == 0;
    fd = -1;
    if (!closed && !named.empty()) {
      const int err = errno;
      ::unlinkat(dirfd, named.c_str(), 0);
      errno = err;
      return {};
    }
    if (!named.empty()) return named;
  }
  std::string name;
  for (int i = 0; i < kTries && fd < 0; ++i) {
    name = prefix + UniqueTag() + ".tmp";
    fd = ::openat(dirfd, name.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return {};
  }
  if (fd < 0) return {};
  TakeOver(fd, old);
  bool ok = WriteAndSync(fd, data, size);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlinkat(dirfd, name.c_str(), 0);
    errno = err;
    return {};
  }
  return name;
}

// Temporary files of this target left by a game killed in the last instant
// of a save.
void RemoveLeftovers(int dirfd, const std::string& prefix) {
  const int listed = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* dir = ::fdopendir(listed);
  if (dir == nullptr) {
    ::close(listed);
    return;
  }
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0 || name.size() < prefix.size() + 4 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    struct stat st {};
    if (::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (LeftBehind(name.substr(prefix.size()), st)) ::unlinkat(dirfd, name.c_str(), 0);
  }
  ::closedir(dir);
}

void WriteInPlace(const std::string& host, const std::string& path, const void* data, std::size_t size) {
  int fd = OpenFile(host, path, O_WRONLY);
  if (fd < 0) throw IoError(CodeFromErrno(errno), path);
  bool ok = WriteFully(fd, data, size);
  int err = errno;
  ::close(fd);
  if (!ok) throw IoError(CodeFromErrno(err), path);
}


}  // namespace

void HostFiles::WriteWhole(const std::string& named, const std::string& path, const void* data, std::size_t size) {
  if (named.empty() || named.back() == '/') throw IoError(io::InvalidFilename, path);
  // The temporary file goes beside the file that is really written, and
  // the rename replaces that file, never the link to it.
  const std::string host = FinalTarget(named, path);
  const std::string dir = DirectoryOf(host);
  const std::string name = host.substr(host.find_last_of('/') + 1);
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) throw IoError(io::InvalidFilename, path);
  if (!S_ISDIR(st.st_mode)) throw IoError(io::InvalidFilename, path);
  struct stat old {};
  const bool replacing = ::stat(host.c_str(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) throw IoError(io::AccessDenied, path);
    // A write-protected save stays protected, even for a user whom the
    // system would let replace it.
    if ((old.st_mode & 0222) == 0) throw IoError(io::AccessDenied, path);
    if (!Usable(old)) throw IoError(io::NotAFile, path);
    // A device is written in place; it must never be replaced.
    if (!S_ISREG(old.st_mode)) {
      WriteInPlace(host, path, data, size);
      return;
    }
  }

  // Everything happens in the folder as it was opened here: a folder
  // reached through a link that changes meanwhile still gets the whole
  // save, and no stray temporary file.
  const int dirfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirfd < 0) throw IoError(CodeFromErrno(errno), path);
  const std::string prefix = SaveTemporaryPrefix(name);
  RemoveLeftovers(dirfd, prefix);
  std::string tmp;
  {
    FileSizeSignalHeld held;
    tmp = WriteTemporary(dirfd, prefix, data, size, replacing ? &old : nullptr, unnamedTemporaries_);
  }
  int err = errno;
  bool ok = !tmp.empty();
  if (ok && ::renameat(dirfd, tmp.c_str(), dirfd, name.c_str()) != 0) {
    ok = false;
    err = errno;
    ::unlinkat(dirfd, tmp.c_str(), 0);
  }
  if (!ok) {
    ::close(dirfd);
    // A folder removed while the game wrote in it leaves nothing to name.
    if (err == ENOENT) throw IoError(io::FileNotFound, path, "the folder was removed while saving");
    throw IoError(CodeFromErrno(err), path);
  }
  // The rename itself must reach the disk too.
  ::fsync(dirfd);
  ::close(dirfd);
}

}  // namespace raketa
