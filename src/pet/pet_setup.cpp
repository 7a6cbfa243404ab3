#include "pet/pet_setup.h"

#include "pet/fullscreen_guard.h"
#include "pet/pet_window.h"

namespace pelicorva::pet {

void setup_pet(host::App& app, std::shared_ptr<host::FullscreenProbe> fullscreen,
               std::shared_ptr<host::InputIdleClock> idle) {
  if (idle) app.manage(std::move(idle));
  apply_pet_window(app);
  start_pet_fullscreen_guard(app, std::move(fullscreen));
}

}  // namespace pelicorva::pet
