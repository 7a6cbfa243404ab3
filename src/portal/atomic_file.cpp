/*
 * Writes files whole by staging. stage_file writes and fsyncs a hidden temporary beside the
 * target, StagedFile::commit renames it into place and syncs the folder, and write_file_atomically
 * chains the two. A StagedFile dropped before a successful commit deletes its temporary.
 * create_private_folder makes missing folders with mode 0700.
 */
#include "portal/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace pelicorva::portal {
namespace fs = std::filesystem;

bool create_private_folder(const fs::path& folder) {
  std::error_code error;
  // An existing directory is accepted as it is, whatever its mode.
  if (fs::is_directory(folder, error)) return true;
  // Parents are made first; comparing with itself stops the recursion at the root, whose parent is
  // itself.
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    if (!create_private_folder(folder.parent_path())) return false;
  }
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  // A folder made by someone else in the meantime still counts, as long as it is now a directory.
  return errno == EEXIST && fs::is_directory(folder, error);
}

Result<StagedFile> stage_file(const fs::path& path, std::string_view bytes) {
  // For "data/day.json" the temporary is "data/.day.json.XXXXXX", which mkstemp fills in; keeping
  // it in the target's folder lets rename replace the file in one step.
  std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());  // created with mode 0600
  if (fd < 0) return fail(std::strerror(errno));
  // The errno is passed in because close and unlink may overwrite it.
  auto give_up = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(std::strerror(error));
  };
  // write may take fewer bytes than asked, so the loop resumes where it stopped; EINTR retries
  // without advancing.
  for (std::size_t written = 0; written < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return give_up(errno);
    }
    written += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename can expose it.
  if (::fsync(fd) != 0) return give_up(errno);
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return fail(std::strerror(error));
  }
  return StagedFile(temp, path);
}

StagedFile::~StagedFile() {
  // temp_ is still set only when commit has not succeeded.
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

Result<void> StagedFile::commit() {
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return fail(std::strerror(errno));
  // Cleared so the destructor unlinks nothing; after a failed rename it stays set and the
  // temporary is removed on drop.
  temp_.clear();
  // Make the rename itself durable; a folder that cannot be synced still holds the complete new file.
  fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
  // A failure to open or sync the folder is ignored.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

Result<void> write_file_atomically(const fs::path& path, std::string_view bytes) {
  auto staged = stage_file(path, bytes);
  if (!staged) return staged.failure();
  return staged->commit();
}

std::optional<std::string> read_whole_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // Only bad() refuses; an empty file gives an empty string.
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

bool delete_file(const fs::path& path) {
  return ::unlink(path.c_str()) == 0;
}

}  // namespace pelicorva::portal
