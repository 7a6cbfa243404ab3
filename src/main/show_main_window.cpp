#include "main/show_main_window.h"

#include "pet/pet_window.h"

namespace pelicorva::shell {

void show_main_window(host::App& app) {
  auto window = app.window(pet::kMainWindowLabel);
  if (!window) return;
  (void)window->unminimize();
  (void)window->show();
  (void)window->set_focus();
}

}  // namespace pelicorva::shell
