// Argument reading for the connection and activity commands; their bodies live in src/portal.
#include "main/command_table.h"

namespace pelicorva::shell {

std::span<const CommandSpec> portal_commands() {
  return {};
}

}  // namespace pelicorva::shell
