// The shared host file calls.
#include "services/host_file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "services/file_errors.h"
#include "services/host_errors.h"

namespace raketa::host_calls {

long ReadFully(int fd, void* buf, std::size_t size) {
  std::size_t done = 0;
  auto* p = static_cast<char*>(buf);
  while (done < size) {
    // The pointer and the count move on by what earlier reads took, so a partial read is continued
    // rather than repeated.
    ssize_t n = ::read(fd, p + done, size - done);
    if (n < 0) {
      // A read cut short by a signal is tried again, so -1 means a real failure.
      if (errno == EINTR) continue;
      return -1;
    }
    // End of file stops the loop. The count returned is then smaller than `size`, which callers
    // take as a short file.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

bool WriteFully(int fd, const void* buf, std::size_t size) {
  std::size_t done = 0;
  const auto* p = static_cast<const char*>(buf);
  while (done < size) {
    ssize_t n = ::write(fd, p + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing would loop for ever, so it is reported as a full disk.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // A name right under the root keeps "/" as its folder, never an empty string.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool Usable(const struct stat& st) { return S_ISREG(st.st_mode) || S_ISCHR(st.st_mode); }

int OpenFile(const std::string& host, const std::string& path, int flags) {
  // A pipe is refused before it is opened: where the file system drops
  // O_NONBLOCK (Emscripten's host files under node) opening it would wait
  // for a writer for ever.
  struct stat before {};
  if (::stat(host.c_str(), &before) == 0 && S_ISFIFO(before.st_mode)) throw IoError(io::NotAFile, path);
  int fd = ::open(host.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw IoError(CodeFromErrno(errno), path);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // errno is saved first, because close may change it.
    const int err = errno;
    ::close(fd);
    throw IoError(CodeFromErrno(err), path);
  }
  if (!Usable(st)) {
    ::close(fd);
    // A directory reads as access denied, while anything else that is neither a regular file nor a
    // character device reads as not a file.
    throw IoError(S_ISDIR(st.st_mode) ? io::AccessDenied : io::NotAFile, path);
  }
  return fd;
}

}  // namespace raketa::host_calls
