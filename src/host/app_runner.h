#pragma once
// Runs the desktop application: creates the configured windows when the event loop is ready, calls the
// setup step once, then hands every window, menu and tray event and every admitted page call to the
// application's handlers on the main thread until the process ends.
#include <functional>
#include <string>

#include "host/app.h"
#include "host/context.h"
#include "host/events.h"
#include "host/invoke.h"
#include "host/result.h"

namespace pelicorva::host {

struct AppHandlers {
  std::function<Result<void>(App&)> setup;
  std::function<void(App&, const std::string& menu_item_id)> menu_event;
  std::function<void(App&, Window&, WindowEvent&)> window_event;
  // Returns false for a command it does not know.
  std::function<bool(App&, InvokeCall&)> invoke;
};

// Does not return while the event loop runs; a failure to start comes back as its text.
Result<void> run_app(AppContext context, AppHandlers handlers);

}  // namespace pelicorva::host
