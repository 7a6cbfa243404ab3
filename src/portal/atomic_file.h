#pragma once
// The portal's files (the saved connection, day records, the queued check-in): written whole through a
// temporary file in the same folder that is synced and renamed over the old one, so a crash never leaves a
// half-written file; owner-only permissions, since they hold the token and the employee's activity.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/result.h"

namespace pelicorva::portal {

// Creates the folder and its missing parents; folders this creates are owner-only. False on failure.
bool create_private_folder(const std::filesystem::path& folder);

// Replaces the file with the bytes (mode 0600). Fails with the system's text.
Result<void> write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// A complete new content already on disk beside its file, put in place by commit() (one rename) or
// discarded when dropped, so the slow part of a write can happen before a last check.
class StagedFile {
 public:
  StagedFile(std::filesystem::path temp, std::filesystem::path target)
      : temp_(std::move(temp)), target_(std::move(target)) {}
  StagedFile(StagedFile&& other) noexcept : temp_(std::move(other.temp_)), target_(std::move(other.target_)) {
    other.temp_.clear();
  }
  StagedFile& operator=(StagedFile&&) = delete;
  StagedFile(const StagedFile&) = delete;
  ~StagedFile();
  Result<void> commit();

 private:
  std::filesystem::path temp_;
  std::filesystem::path target_;
};

// Writes and syncs the bytes to a private temporary file in the target's folder.
Result<StagedFile> stage_file(const std::filesystem::path& path, std::string_view bytes);

// The whole file; none when it is missing or cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// Deletes the file; a missing file or a failure is ignored by the callers, so only success is reported.
bool delete_file(const std::filesystem::path& path);

}  // namespace pelicorva::portal
