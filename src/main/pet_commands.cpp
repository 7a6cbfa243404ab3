// Argument reading for the pet commands; their bodies live in src/pet.
#include "main/command_table.h"

namespace pelicorva::shell {

std::span<const CommandSpec> pet_commands() {
  return {};
}

}  // namespace pelicorva::shell
