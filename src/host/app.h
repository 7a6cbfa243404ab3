#pragma once
// The application handle that the subsystems work through. It stays valid for the life of the process and
// may be used from any thread; window and menu work is carried out on the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "host/autostart.h"
#include "host/context.h"
#include "host/geometry.h"
#include "host/menu.h"
#include "host/result.h"
#include "host/task_runtime.h"
#include "host/tray.h"
#include "host/window.h"

namespace pelicorva::host {

// Values that the application keeps, one per type, handed to commands by type.
class ManagedState {
 public:
  // Registers the value; a second registration of the same type is refused (false) and keeps the first.
  template <class T>
  bool manage(std::shared_ptr<T> value) {
    std::lock_guard lock(mutex_);
    return values_.emplace(std::type_index(typeid(T)), std::move(value)).second;
  }

  template <class T>
  std::shared_ptr<T> state() const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(std::type_index(typeid(T)));
    return found == values_.end() ? nullptr : std::static_pointer_cast<T>(found->second);
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

class App : public ManagedState {
 public:
  virtual ~App() = default;

  virtual const AppContext& context() const = 0;
  virtual TaskRuntime& tasks() = 0;

  // Windows by label; nullptr when no such window exists (any more).
  virtual std::shared_ptr<Window> window(std::string_view label) = 0;
  virtual Result<std::shared_ptr<Window>> create_window(const WindowOptions& options) = 0;

  // Sends the event to every page of every window; each page filters by name.
  virtual Result<void> emit(std::string_view event, const nlohmann::json& payload) = 0;

  virtual std::optional<Monitor> primary_monitor() = 0;
  virtual std::optional<Point> cursor_position() = 0;

  // Pops the menu up at the cursor over the window; a chosen item reaches the application's menu handler.
  virtual Result<void> popup_menu(Window& window, const Menu& menu) = 0;
  virtual Result<void> build_tray(TrayOptions options) = 0;

  virtual Autostart& autostart() = 0;

  // The per-user data folder of the application; none when it cannot be resolved.
  virtual std::optional<std::filesystem::path> data_dir() const = 0;

  // Queues the function to run on the main thread and does not wait for it.
  virtual void run_on_main(std::function<void()> work) = 0;

  // Starts the executable again and ends this process.
  [[noreturn]] virtual void restart() = 0;
  [[noreturn]] virtual void exit(int status) = 0;
};

}  // namespace pelicorva::host
