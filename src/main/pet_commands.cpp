// Argument reading for the pet commands; their bodies live in src/pet.
#include <memory>

#include "host/input_idle.h"
#include "main/command_table.h"
#include "pet/main_view.h"
#include "pet/pet_area.h"
#include "pet/pet_menu.h"
#include "pet/pet_settings.h"
#include "pet/pet_settings_file.h"
#include "pet/pet_window.h"

namespace pelicorva::shell {
namespace {

constexpr std::string_view kSettingsKey = "settings";

Result<nlohmann::json> run_pet_settings(CommandCall& call) {
  return nlohmann::json(pet::pet_settings_json(pet::load_pet_settings(call.app)));
}

Result<nlohmann::json> run_pet_set(CommandCall& call) {
  auto raw = call.args.any(kSettingsKey);
  if (!raw) return raw.failure();
  auto settings = pet::pet_settings_from_json(*raw);
  if (!settings) return call.args.refusal(kSettingsKey, settings.error());

  const pet::PetSettings normalized = pet::normalize_pet_settings(std::move(settings).value());
  if (auto saved = pet::save_pet_settings(call.app, normalized); !saved) return saved.failure();
  pet::apply_pet_window(call.app);
  return nlohmann::json(pet::pet_settings_json(normalized));
}

Result<nlohmann::json> run_pet_ready(CommandCall& call) {
  auto window = call.calling_window();
  if (!window) return window.failure();
  pet::pet_ready(call.app, **window);
  return nlohmann::json(nullptr);
}

Result<nlohmann::json> run_pet_area(CommandCall& call) {
  auto window = call.calling_window();
  if (!window) return window.failure();
  auto idle = call.app.state<host::InputIdleClock>();
  return pet::pet_area(call.app, **window, idle.get());
}

Result<nlohmann::json> run_pet_move(CommandCall& call) {
  auto window = call.calling_window();
  if (!window) return window.failure();
  auto x = call.args.int32("x");
  if (!x) return x.failure();
  auto y = call.args.int32("y");
  if (!y) return y.failure();
  pet::pet_move(**window, *x, *y);
  return nlohmann::json(nullptr);
}

Result<nlohmann::json> run_pet_menu(CommandCall& call) {
  auto window = call.calling_window();
  if (!window) return window.failure();
  if (auto shown = pet::pet_menu(call.app, **window); !shown) return shown.failure();
  return nlohmann::json(nullptr);
}

Result<nlohmann::json> run_pet_open(CommandCall& call) {
  auto view = call.args.optional_string("view");
  if (!view) return view.failure();
  pet::open_main_view(call.app, *view);
  return nlohmann::json(nullptr);
}

constexpr CommandSpec kPetCommands[] = {
    {"pet_settings", CommandKind::Plain, run_pet_settings}, {"pet_set", CommandKind::Plain, run_pet_set},
    {"pet_ready", CommandKind::Plain, run_pet_ready},       {"pet_area", CommandKind::Plain, run_pet_area},
    {"pet_move", CommandKind::Plain, run_pet_move},         {"pet_menu", CommandKind::Plain, run_pet_menu},
    {"pet_open", CommandKind::Plain, run_pet_open},
};

}  // namespace

std::span<const CommandSpec> pet_commands() {
  return kPetCommands;
}

}  // namespace pelicorva::shell
