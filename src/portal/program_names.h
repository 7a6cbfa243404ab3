#pragma once
// How a foreground program is named and counted: the file stem of its executable, a display name for the
// well-known ones, and a category ("work" unless it is one of the known leisure programs).
#include <optional>
#include <string>
#include <string_view>

namespace pelicorva::portal {

struct ProgramName {
  std::string display_name;
  std::string category;  // "work" or "other"
};

// The last path component without its final extension; none when the path has no file name.
std::optional<std::string> file_stem(std::string_view path);

// The display name and category of the program at that executable path; none when it has no file name.
std::optional<ProgramName> name_program(std::string_view executable_path);

}  // namespace pelicorva::portal
