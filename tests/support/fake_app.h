/*
 * Records windows, emitted events, popups and the tray in public fields so tests can check what
 * the code under test asked for, and fails on request through the refuse flags. FakeWindow logs
 * each state-changing call by name, in order, and applies the change only when its operations are
 * not set to fail. FakeApp keeps windows in a label-keyed map, shares one FakeClock with its task
 * runtime, and turns exit() and restart() into exceptions a test can catch. Its methods read and
 * write the collections under mutex_; fields a test sets directly are not locked.
 */
#pragma once
// An application handle without a desktop: windows, events, menus and the tray are recorded so tests can
// look at what the subsystems asked for. Work for the main thread runs at once on the caller's thread.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/context.h"
#include "support/fake_clock.h"

namespace pelicorva::testing {

class FakeWindow : public host::Window {
 public:
  // The parameter has been moved into the member by then, so current_url reads this->options.url.
  explicit FakeWindow(host::WindowOptions options)
      : options(std::move(options)), current_url(this->options.url) {}

  std::string label() const override { return options.label; }
  Result<void> navigate(const std::string& url) override {
    return record("navigate " + url, [&] { current_url = url; });
  }
  std::optional<std::string> url() const override { return current_url; }
  Result<void> show() override {
    return record("show", [&] { visible = true; });
  }
  Result<void> hide() override {
    return record("hide", [&] { visible = false; });
  }
  Result<void> unminimize() override {
    return record("unminimize", [&] { minimized = false; });
  }
  Result<void> set_focus() override {
    // set_focus and close only log; close does not mark the window destroyed.
    return record("set_focus", [] {});
  }
  Result<void> close() override {
    return record("close", [] {});
  }
  Result<void> destroy() override {
    return record("destroy", [&] { destroyed = true; });
  }
  Result<void> set_always_on_top(bool on) override {
    return record(on ? "set_always_on_top true" : "set_always_on_top false", [] {});
  }
  Result<void> set_size(host::Size size) override {
    // For a size of 800 by 600 the log entry is "set_size 800x600".
    return record("set_size " + std::to_string(size.width) + "x" + std::to_string(size.height),
                  [&] { this->size = size; });
  }
  Result<void> set_position(host::Point p) override {
    return record("set_position " + std::to_string(p.x) + "," + std::to_string(p.y), [&] { position = p; });
  }
  std::optional<host::Size> outer_size() const override { return size; }
  std::optional<host::Point> outer_position() const override { return position; }
  std::optional<bool> is_visible() const override { return visible; }
  std::optional<bool> is_minimized() const override { return minimized; }
  std::optional<host::Monitor> current_monitor() const override { return monitor; }
  std::optional<unsigned long> native_id() const override { return native; }

  // Returns a copy taken under the lock, so the caller can keep it while other threads go on
  // recording.
  std::vector<std::string> operations() const {
    std::lock_guard lock(mutex_);
    return ops_;
  }

  host::WindowOptions options;
  std::optional<std::string> current_url;
  bool visible = true;
  bool minimized = false;
  bool destroyed = false;
  bool fail_operations = false;  // every operation fails, as on a window that is going away
  std::optional<host::Size> size;
  std::optional<host::Point> position;
  std::optional<host::Monitor> monitor;
  std::optional<unsigned long> native;

 private:
  template <class Apply>
  Result<void> record(std::string op, Apply apply) {
    std::lock_guard lock(mutex_);
    ops_.push_back(op);
    if (fail_operations) return fail("window operation failed: " + op);
    apply();
    return {};
  }
  mutable std::mutex mutex_;
  std::vector<std::string> ops_;
};

// enables counts every attempt, refused ones too; a refused enable leaves enabled as it was, and
// disable() always succeeds.
class FakeAutostart : public host::Autostart {
 public:
  Result<void> enable() override {
    ++enables;
    if (refuse) return fail("refused");
    enabled = true;
    return {};
  }
  Result<void> disable() override {
    enabled = false;
    return {};
  }
  Result<bool> is_enabled() override { return enabled; }
  int enables = 0;
  bool enabled = false;
  bool refuse = false;
};

struct EmittedEvent {
  std::string name;
  nlohmann::json payload;
};

class FakeApp : public host::App {
 public:
  // A test can pass its own FakeClock to share it; the task runtime is built on the same clock.
  explicit FakeApp(std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>())
      : clock(clock), runtime(clock) {}

  const host::AppContext& context() const override { return app_context; }
  host::TaskRuntime& tasks() override { return runtime; }

  std::shared_ptr<host::Window> window(std::string_view label) override {
    std::lock_guard lock(mutex_);
    auto found = windows.find(std::string(label));
    // Unknown labels give nullptr.
    return found == windows.end() ? nullptr : found->second;
  }
  // Copies visibility, size and position from the options, replaces any window with the same
  // label, and logs the options in `created`, which add_window() does not.
  Result<std::shared_ptr<host::Window>> create_window(const host::WindowOptions& options) override {
    std::lock_guard lock(mutex_);
    if (refuse_windows) return fail("window could not be created");
    auto window = std::make_shared<FakeWindow>(options);
    window->visible = options.visible;
    window->size = options.size;
    window->position = options.position;
    windows[options.label] = window;
    created.push_back(options);
    return std::shared_ptr<host::Window>(window);
  }
  std::shared_ptr<FakeWindow> fake_window(const std::string& label) {
    std::lock_guard lock(mutex_);
    auto found = windows.find(label);
    return found == windows.end() ? nullptr : found->second;
  }
  // For test setup: the window keeps FakeWindow's defaults and is not logged in `created`.
  std::shared_ptr<FakeWindow> add_window(host::WindowOptions options) {
    auto window = std::make_shared<FakeWindow>(std::move(options));
    std::lock_guard lock(mutex_);
    windows[window->label()] = window;
    return window;
  }
  void remove_window(const std::string& label) {
    std::lock_guard lock(mutex_);
    windows.erase(label);
  }

  // Events are kept in emit order and emitting never fails.
  Result<void> emit(std::string_view event, const nlohmann::json& payload) override {
    std::lock_guard lock(mutex_);
    emitted.push_back({std::string(event), payload});
    return {};
  }
  std::vector<EmittedEvent> events() const {
    std::lock_guard lock(mutex_);
    return emitted;
  }

  std::optional<host::Monitor> primary_monitor() override { return primary; }
  std::optional<host::Point> cursor_position() override { return cursor; }

  Result<void> popup_menu(host::Window& window, const host::Menu& menu) override {
    std::lock_guard lock(mutex_);
    if (refuse_menus) return fail("menu could not be shown");
    popups.push_back({window.label(), menu});
    return {};
  }
  Result<void> build_tray(host::TrayOptions options) override {
    std::lock_guard lock(mutex_);
    if (refuse_tray) return fail("tray icon could not be built");
    tray = std::move(options);
    return {};
  }
  host::Autostart& autostart() override { return autostart_component; }
  std::optional<std::filesystem::path> data_dir() const override { return data_folder; }
  void run_on_main(std::function<void()> work) override { work(); }
  // Both throw so the [[noreturn]] promise holds and the call leaves the code under test by
  // unwinding to a test's catch.
  [[noreturn]] void restart() override { throw RestartRequested{}; }
  [[noreturn]] void exit(int status) override { throw ExitRequested{status}; }

  struct RestartRequested {};
  struct ExitRequested {
    int status;
  };
  struct Popup {
    std::string window;
    host::Menu menu;
  };

  std::shared_ptr<FakeClock> clock;
  host::TaskRuntime runtime;
  host::AppContext app_context;
  // Public so tests can put windows in directly, as a MuteWindow is; such writes bypass mutex_.
  std::map<std::string, std::shared_ptr<FakeWindow>> windows;
  std::vector<host::WindowOptions> created;
  std::vector<EmittedEvent> emitted;
  std::vector<Popup> popups;
  std::optional<host::TrayOptions> tray;
  FakeAutostart autostart_component;
  std::optional<host::Monitor> primary;
  std::optional<host::Point> cursor;
  std::optional<std::filesystem::path> data_folder;
  bool refuse_windows = false;
  bool refuse_menus = false;
  bool refuse_tray = false;

 private:
  mutable std::mutex mutex_;
};

}  // namespace pelicorva::testing
