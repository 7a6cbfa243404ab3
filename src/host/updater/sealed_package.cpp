/*
 * Holds the installer in a sealed memfd and reads it back. create writes all the bytes and then
 * adds every seal, and contents refuses to read unless all those seals are present. So what
 * contents returns cannot differ from what is executed through fd().
 */
#include "host/updater/sealed_package.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pelicorva::updater {
namespace {

constexpr const char* kFileName = "pelicorva-update";
constexpr unsigned int kAllSeals = F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;

Failure system_failure(const char* what) {
  return fail(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

Result<SealedPackage> SealedPackage::create(std::string_view bytes) {
  int fd = memfd_create(kFileName, MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return system_failure("the installer file could not be created");
  // Because the package owns the descriptor from here on, every early return below closes it.
  SealedPackage package(fd);
  if (fchmod(fd, S_IRWXU) != 0) return system_failure("the installer file could not be made private");
  for (std::size_t written = 0; written < bytes.size();) {
    auto n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes is treated as a failure, so the loop cannot spin forever.
    if (n <= 0) return system_failure("the installer file could not be written");
    written += static_cast<std::size_t>(n);
  }
  if (fcntl(fd, F_ADD_SEALS, kAllSeals) != 0) return system_failure("the installer file could not be sealed");
  return package;
}

SealedPackage::~SealedPackage() {
  // A moved-from package holds -1 and closes nothing.
  if (fd_ >= 0) close(fd_);
}

Result<std::string> SealedPackage::contents() const {
  int seals = fcntl(fd_, F_GET_SEALS);
  if (seals < 0 || (static_cast<unsigned int>(seals) & kAllSeals) != kAllSeals)
    return fail("the installer file is not sealed");
  struct stat info {};
  if (fstat(fd_, &info) != 0) return system_failure("the installer file could not be read");
  std::string out(static_cast<std::size_t>(info.st_size), '\0');
  for (std::size_t done = 0; done < out.size();) {
    // pread uses explicit offsets because create left the file position at the end of the data.
    auto n = pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return system_failure("the installer file could not be read");
    done += static_cast<std::size_t>(n);
  }
  return out;
}

}  // namespace pelicorva::updater
