#pragma once
// The application on GTK 3 and WebKitGTK: windows with web views, the embedded origin, the page bridge,
// events to pages, menus, the tray icon and launch at login.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "host/app.h"
#include "host/app_runner.h"
#include "host/context.h"

namespace pelicorva::host::gtk {

class GtkWebWindow;
class Tray;

class GtkApp final : public App {
 public:
  GtkApp(AppContext context, AppHandlers handlers);
  ~GtkApp() override;

  const AppContext& context() const override { return context_; }
  TaskRuntime& tasks() override { return runtime_; }
  std::shared_ptr<Window> window(std::string_view label) override;
  Result<std::shared_ptr<Window>> create_window(const WindowOptions& options) override;
  Result<void> emit(std::string_view event, const nlohmann::json& payload) override;
  std::optional<Monitor> primary_monitor() override;
  std::optional<Point> cursor_position() override;
  Result<void> popup_menu(Window& window, const Menu& menu) override;
  Result<void> build_tray(TrayOptions options) override;
  Autostart& autostart() override { return *autostart_; }
  std::optional<std::filesystem::path> data_dir() const override;
  void run_on_main(std::function<void()> work) override;
  [[noreturn]] void restart() override;
  [[noreturn]] void exit(int status) override;

  // Main thread: the event loop's Ready step (configured windows, then the setup step).
  Result<void> start();

  // Called by windows, on the main thread.
  void window_event(GtkWebWindow& window, WindowEvent& event);
  void window_destroyed(const std::string& label);
  void menu_item_chosen(const std::string& id);
  void page_message(GtkWebWindow& window, WebKitScriptMessageReply* reply, JSCContext* js,
                    const nlohmann::json& message);
  void emit_to(GtkWebWindow& window, std::string_view event, const nlohmann::json& payload);

  WebKitWebContext* web_context() const { return web_context_; }

 private:
  Result<std::shared_ptr<GtkWebWindow>> create_on_main(const WindowOptions& options);
  Result<nlohmann::json> host_operation(GtkWebWindow& window, const std::string& op,
                                        const nlohmann::json& args);

  AppContext context_;
  AppHandlers handlers_;
  TaskRuntime runtime_;
  std::unique_ptr<Autostart> autostart_;
  std::unique_ptr<Tray> tray_;
  WebKitWebContext* web_context_ = nullptr;
  mutable std::mutex windows_mutex_;
  std::map<std::string, std::shared_ptr<GtkWebWindow>, std::less<>> windows_;
};

}  // namespace pelicorva::host::gtk
