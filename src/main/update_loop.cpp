#include "main/update_loop.h"

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "pet/pet_window.h"

namespace pelicorva::shell {
namespace {

using std::chrono::seconds;

constexpr seconds kStartWait{15};
constexpr seconds kCycleWait{3600};
constexpr seconds kPresenceInterval{30};
constexpr int kMaxPresenceTests = 480;
constexpr std::uint32_t kPresentIdleMs = 119'999;  // idle for longer than this counts as away
constexpr seconds kAnnouncePause{3};

constexpr const char* kUpdateEvent = "desktop-update";
constexpr const char* kStageInstalling = "installing";
constexpr const char* kStageFailed = "failed";

Result<updater::Updater> updater_from_settings(const host::AppContext& context) {
  return updater::Updater::create(updater::config_from_context(context));
}

bool employee_away(host::App& app, host::InputIdleClock* idle) {
  auto window = app.window(pet::kMainWindowLabel);
  if (!window) return true;
  if (window->is_visible() == false) return true;   // a failed query counts as visible
  if (window->is_minimized() == true) return true;  // a failed query counts as not minimized
  if (!idle) return false;
  auto idle_ms = idle->idle_ms();
  return idle_ms && *idle_ms > kPresentIdleMs;
}

// One cycle from the check to the install; comes back when nothing was installed.
void run_cycle(host::App& app, host::InputIdleClock* idle, const UpdaterSource& source, bool first) {
  auto component = source(app.context());
  if (!component) return;
  auto checked = component->check();
  if (!checked || !*checked) return;
  const updater::OfferedUpdate offered = **checked;
  auto package = component->download(offered);
  if (!package) return;

  // An update found right after start is installed even while the employee works.
  if (!first) wait_until_away(app, idle);

  // nlohmann::json keeps object keys in byte order, as every object the native side sends.
  (void)app.emit(kUpdateEvent, {{"stage", kStageInstalling}, {"version", offered.version}});
  app.tasks().sleep_for(kAnnouncePause);

  auto installed = component->install(offered, *package, [&app] { app.exit(0); });
  if (installed) app.restart();
  (void)app.emit(kUpdateEvent,
                 {{"message", installed.error()}, {"stage", kStageFailed}, {"version", offered.version}});
}

}  // namespace

void wait_until_away(host::App& app, host::InputIdleClock* idle) {
  for (int tests = 0; tests < kMaxPresenceTests;) {
    ++tests;
    if (employee_away(app, idle)) return;
    app.tasks().sleep_for(kPresenceInterval);
  }
}

void update_loop(host::App& app, std::shared_ptr<host::InputIdleClock> idle, UpdaterSource source) {
  if (!source) source = updater_from_settings;
  app.tasks().sleep_for(kStartWait);
  bool first = true;
  while (true) {
    run_cycle(app, idle.get(), source, first);
    first = false;
    app.tasks().sleep_for(kCycleWait);
  }
}

}  // namespace pelicorva::shell
