#pragma once
// Closing window `main` never ends the program. A close request of the web version over https becomes
// "portal-close-requested" (the page may ask for feedback and then close the window itself) unless the
// previous request came at most two minutes earlier; every other close request hides the window.
#include <atomic>
#include <cstdint>

#include "host/app.h"
#include "host/events.h"
#include "host/window.h"

namespace pelicorva::shell {

// Wall-clock milliseconds of the last close request of window `main`; 0 at start and after every hide.
extern std::atomic<std::uint64_t> last_close_request_ms;

// The application's window-event handler: every event of every window, on the main thread.
void handle_window_event(host::App& app, host::Window& window, host::WindowEvent& event);

}  // namespace pelicorva::shell
