#pragma once
// One top-level window holding one web view. Operations may come from any thread and are carried out on
// the main thread; after the window is gone every operation fails.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "host/window.h"

namespace pelicorva::host::gtk {

class GtkApp;

class GtkWebWindow final : public Window, public std::enable_shared_from_this<GtkWebWindow> {
 public:
  // Main thread only.
  static std::shared_ptr<GtkWebWindow> create(GtkApp& app, const WindowOptions& options);
  ~GtkWebWindow() override;

  std::string label() const override { return label_; }
  Result<void> navigate(const std::string& url) override;
  std::optional<std::string> url() const override;
  Result<void> show() override;
  Result<void> hide() override;
  Result<void> unminimize() override;
  Result<void> set_focus() override;
  Result<void> close() override;
  Result<void> destroy() override;
  Result<void> set_always_on_top(bool on) override;
  Result<void> set_size(Size physical) override;
  Result<void> set_position(Point physical) override;
  std::optional<Size> outer_size() const override;
  std::optional<Point> outer_position() const override;
  std::optional<bool> is_visible() const override;
  std::optional<bool> is_minimized() const override;
  std::optional<Monitor> current_monitor() const override;
  std::optional<unsigned long> native_id() const override;

  // Main thread only.
  GtkWindow* gtk_window() const { return window_; }
  WebKitWebView* web_view() const { return view_; }
  bool listens_to(std::string_view event) const { return listened_.find(event) != listened_.end(); }
  void listen(const std::string& event) { ++listened_[event]; }
  void unlisten(const std::string& event) {
    auto found = listened_.find(event);
    if (found != listened_.end() && --found->second <= 0) listened_.erase(found);
  }
  void toggle_maximize();
  void minimize();
  void start_dragging();

 private:
  GtkWebWindow(GtkApp& app, std::string label) : app_(app), label_(std::move(label)) {}
  template <class F>
  Result<void> operate(F&& work);
  // Reads a value on the main thread; none once the window is gone.
  template <class T, class F>
  std::optional<T> query(F&& read) const;

  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static gboolean on_configure(GtkWidget*, GdkEventConfigure*, gpointer self);
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState*, gpointer self);
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent, gpointer self);
  static void on_message(WebKitUserContentManager*, JSCValue*, WebKitScriptMessageReply*, gpointer self);

  GtkApp& app_;
  std::string label_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::atomic<bool> alive_{false};
  std::map<std::string, int, std::less<>> listened_;  // events the current page listens to (main thread)
  Size last_size_;
  bool minimized_ = false;
};

}  // namespace pelicorva::host::gtk
