#include "main/command_table.h"

#include <string>

namespace pelicorva::shell {
namespace {

constexpr std::string_view kNotAWindow = "current webview is not a WebviewWindow";

// The shortest and longest command names ("pet_set", "submit_program_update"): anything outside cannot
// match and is not compared at all.
constexpr std::size_t kShortestName = 7;
constexpr std::size_t kLongestName = 21;

}  // namespace

Result<std::shared_ptr<host::Window>> CommandCall::calling_window() const {
  if (!window) return fail(std::string(kNotAWindow));
  return window;
}

const CommandSpec* find_command(std::string_view name) {
  if (name.size() < kShortestName || name.size() > kLongestName) return nullptr;
  for (auto list : {portal_commands(), pet_commands()}) {
    for (const auto& spec : list) {
      if (spec.name == name) return &spec;
    }
  }
  return nullptr;
}

}  // namespace pelicorva::shell
