#include "pet/fullscreen_guard.h"

#include <chrono>

#include "pet/pet_flags.h"
#include "pet/pet_window.h"

namespace pelicorva::pet {
namespace {

constexpr auto kGuardInterval = std::chrono::seconds(2);

}  // namespace

void pet_fullscreen_guard_round(host::App& app, host::FullscreenProbe* probe) {
  auto window = app.window(kPetWindowLabel);
  if (!window) return;
  auto& flags = pet_flags(app);
  const bool full = probe && probe->foreground_is_fullscreen();
  flags.fullscreen = full;
  const bool visible = window->is_visible().value_or(false);
  if (full && visible) {
    (void)window->hide();
  } else if (!full && !visible && flags.ready) {
    (void)window->show();
    (void)window->set_always_on_top(true);
  } else if (!full && visible) {
    (void)window->set_always_on_top(true);
  }
}

void pet_fullscreen_guard(host::App& app, host::FullscreenProbe* probe) {
  for (;;) {
    app.tasks().sleep_for(kGuardInterval);
    pet_fullscreen_guard_round(app, probe);
  }
}

void start_pet_fullscreen_guard(host::App& app, std::shared_ptr<host::FullscreenProbe> probe) {
  app.tasks().spawn([&app, probe = std::move(probe)] { pet_fullscreen_guard(app, probe.get()); });
}

}  // namespace pelicorva::pet
