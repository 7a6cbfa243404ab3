// The program's entry point: builds the application context, then gives the main thread to the event loop
// for the life of the process. Takes no arguments.
#include <cstdio>
#include <cstdlib>

#include "host/app_runner.h"
#include "host/linux/linux_platform.h"
#include "main/invoke_handler.h"
#include "main/menu_and_tray_events.h"
#include "main/setup_app.h"
#include "main/start_up.h"
#include "main/window_events.h"

namespace {
constexpr const char* kRunFailed = "gagal menjalankan Pelicorva Portal";
constexpr int kRunFailureStatus = 101;
}  // namespace

int main() {
  using namespace pelicorva;
  host::AppHandlers handlers;
  shell::Platform platform = host::linux_platform();
  handlers.setup = [platform](host::App& app) { return shell::setup_app(app, platform); };
  handlers.menu_event = shell::handle_menu_event;
  handlers.window_event = shell::handle_window_event;
  handlers.invoke = shell::invoke_handler;

  auto context = shell::build_context_or_exit();
  auto ran = host::run_app(std::move(context), std::move(handlers));
  if (!ran) {
    std::fprintf(stderr, "%s: %s\n", kRunFailed, ran.error().c_str());
    return kRunFailureStatus;
  }
  return 0;
}
