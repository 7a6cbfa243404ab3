#pragma once
// The page commands the dispatcher knows: each with its kind (run on the main thread, or as a task on the
// runtime because it waits on the network) and the function that reads its arguments and runs its body.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/app.h"
#include "host/command_args.h"
#include "host/result.h"

namespace pelicorva::shell {

enum class CommandKind { Plain, Task };

struct CommandCall {
  host::App& app;
  std::shared_ptr<host::Window> window;  // the calling window; none for a web view that is not a window
  const host::CommandArgs& args;
  std::optional<std::string> page_url = std::nullopt;  // the calling document's address, when known

  // The injected `window` argument.
  Result<std::shared_ptr<host::Window>> calling_window() const;
};

using CommandRun = Result<nlohmann::json> (*)(CommandCall& call);

struct CommandSpec {
  std::string_view name;
  CommandKind kind;
  CommandRun run;
};

// The connection and activity commands, and the pet commands; each list lives beside its subsystem's
// argument reading in this folder.
std::span<const CommandSpec> portal_commands();
std::span<const CommandSpec> pet_commands();

// The command of that exact name, or none.
const CommandSpec* find_command(std::string_view name);

}  // namespace pelicorva::shell
