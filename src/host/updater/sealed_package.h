#pragma once
// The installer as a private file: an anonymous in-memory file (no name anyone could open or replace),
// readable and executable by the owner only, sealed once written so that its contents can no longer
// change. What is verified is read back from this very file, and this very file is what gets started.
#include <string>
#include <string_view>

#include "host/result.h"

namespace pelicorva::updater {

class SealedPackage {
 public:
  static Result<SealedPackage> create(std::string_view bytes);
  SealedPackage(SealedPackage&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  SealedPackage& operator=(SealedPackage&&) = delete;
  SealedPackage(const SealedPackage&) = delete;
  ~SealedPackage();

  // The file's current contents.
  Result<std::string> contents() const;
  int fd() const { return fd_; }

 private:
  explicit SealedPackage(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace pelicorva::updater
