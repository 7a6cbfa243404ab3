#include "main/window_events.h"

#include <nlohmann/json.hpp>

#include "host/origin.h"
#include "pet/pet_window.h"

namespace pelicorva::shell {
namespace {

constexpr const char* kCloseRequestedEvent = "portal-close-requested";
constexpr const char* kHiddenEvent = "portal-hidden";
// A second close request within this many milliseconds hides the window.
constexpr std::uint64_t kCloseRepeatWindowMs = 120'000;

std::uint64_t wall_clock_ms(host::App& app) {
  auto now = app.tasks().clock().now_ms();
  return now < 0 ? 0 : static_cast<std::uint64_t>(now);
}

bool shows_https_page(host::App& app, const host::Window& window) {
  auto found = app.window(window.label());
  if (!found) return false;
  auto url = found->url();
  if (!url) return false;
  auto origin = host::Origin::parse(*url);
  return origin && origin->scheme == "https";
}

}  // namespace

std::atomic<std::uint64_t> last_close_request_ms{0};

void handle_window_event(host::App& app, host::Window& window, host::WindowEvent& event) {
  // The pet window's events, its close requests included, keep the desktop's defaults.
  if (window.label() == pet::kPetWindowLabel) return;
  if (event.kind != host::WindowEvent::Kind::CloseRequested) return;
  event.prevent_close();

  const std::uint64_t now = wall_clock_ms(app);
  const std::uint64_t previous = last_close_request_ms.exchange(now);
  if (shows_https_page(app, window)) {
    // A clock set back counts as no time at all.
    const std::uint64_t elapsed = now > previous ? now - previous : 0;
    if (elapsed > kCloseRepeatWindowMs) {
      (void)app.emit(kCloseRequestedEvent, nullptr);
      return;
    }
  }
  last_close_request_ms = 0;
  (void)app.emit(kHiddenEvent, nullptr);
  (void)window.hide();
}

}  // namespace pelicorva::shell
