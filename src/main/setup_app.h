#pragma once
#include "host/app.h"
#include "host/result.h"
#include "main/platform.h"

namespace pelicorva::shell {

// The setup step, run once when the event loop is ready and window `main` exists: launch at login, the
// portal state and its sync loop, the pet window and its guard, the notification-area icon, then the
// main-window connection and the update loop.
Result<void> setup_app(host::App& app, const Platform& platform);

}  // namespace pelicorva::shell
