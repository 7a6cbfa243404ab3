/*
 * Implements a window as a GTK toplevel holding one WebKit web view: create sets both up, injects
 * the page API and the isolated-world bridge, and connects GTK and WebKit signals to static
 * handlers that take the raw window pointer as user data. Setters and getters go through operate
 * or query, which run the work on the main thread and turn a destroyed window into a failure or
 * none. toggle_maximize, minimize and start_dragging call GTK directly, without that hop. Sizes
 * and positions cross the interface in physical pixels and are divided or multiplied by the
 * integer GTK scale factor. On destruction, on_destroy disconnects the handlers, reports the event
 * and removes the window from the application.
 */
#include "host/linux/gtk_web_window.h"

#include <gdk/gdkx.h>

#include "host/linux/gtk_app.h"
#include "host/linux/main_thread.h"
#include "host/open_external.h"

namespace pelicorva::host::gtk {

extern const char* const kHostPageApiScript;
extern const char* const kHostPageBridgeScript;

namespace {

constexpr const char* kWindowGone = "the window no longer exists";
constexpr const char* kMessageHandler = "pelicorva";
constexpr const char* kBridgeWorld = "pelicorva";
constexpr const char* kResizedEvent = "window:resized";

// Clamped to at least 1 so the divisions by scale below can never divide by zero.
int scale_of(GtkWindow* window) {
  return std::max(1, gtk_widget_get_scale_factor(GTK_WIDGET(window)));
}

// Logical to physical pixels; at scale 2, a 1920×1080 rectangle at 0,0 becomes 3840×2160.
Rect to_rect(const GdkRectangle& r, int scale) {
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace

Monitor describe_monitor(GdkMonitor* monitor) {
  int scale = std::max(1, gdk_monitor_get_scale_factor(monitor));
  GdkRectangle geometry, work;
  gdk_monitor_get_geometry(monitor, &geometry);
  gdk_monitor_get_workarea(monitor, &work);
  // Geometry is the whole monitor and the work area excludes panels; the integer scale is reported
  // as a double.
  return {to_rect(geometry, scale), to_rect(work, scale), static_cast<double>(scale)};
}

std::shared_ptr<GtkWebWindow> GtkWebWindow::create(GtkApp& app, const WindowOptions& options) {
  std::shared_ptr<GtkWebWindow> self(new GtkWebWindow(app, options.label));
  GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  self->window_ = GTK_WINDOW(widget);
  GtkWindow* window = self->window_;
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_default_size(window, options.size.width, options.size.height);
  if (options.min_size) {
    GdkGeometry hints{};
    hints.min_width = options.min_size->width;
    hints.min_height = options.min_size->height;
    // Only the minimum size is hinted; GTK is given no maximum.
    gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
  gtk_window_set_decorated(window, options.decorations);
  gtk_window_set_resizable(window, options.resizable);
  gtk_window_set_keep_above(window, options.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, options.skip_taskbar);
  // Skipping the taskbar also hides the window from pagers.
  gtk_window_set_skip_pager_hint(window, options.skip_taskbar);
  gtk_window_set_accept_focus(window, options.focusable);
  gtk_window_set_focus_on_map(window, options.focusable);
  if (options.position) {
    int scale = scale_of(window);
    // Physical position to GTK units; at scale 2, (300, 200) moves the window to (150, 100).
    // Without a position the window is centred.
    gtk_window_move(window, options.position->x / scale, options.position->y / scale);
  } else {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
  if (options.transparent) {
    GdkScreen* screen = gtk_widget_get_screen(widget);
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(widget, visual);
    // An RGBA visual, when the screen has one, plus app-paintable lets the cleared view background
    // below show through.
    gtk_widget_set_app_paintable(widget, TRUE);
  }

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // The page API lives in the page's world; the channel to us only in our own isolated world, whose
  // bridge script is injected into the top frame alone (see host_page_bridge.js).
  WebKitUserScript* api =
      webkit_user_script_new(kHostPageApiScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  WebKitUserScript* bridge = webkit_user_script_new_for_world(
      kHostPageBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, api);
  webkit_user_content_manager_add_script(content, bridge);
  webkit_user_script_unref(api);
  webkit_user_script_unref(bridge);
  // The handler exists only in the bridge's isolated world, so scripts in the page's own world
  // cannot post to it.
  webkit_user_content_manager_register_script_message_handler_with_reply(content, kMessageHandler,
                                                                         kBridgeWorld);
  // The signal detail matches the handler name registered above.
  g_signal_connect(content, "script-message-with-reply-received::pelicorva", G_CALLBACK(on_message),
                   self.get());

  // Using the application's web context makes the embedded scheme registered in start available;
  // the view keeps the content manager, so our reference goes right after.
  self->view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", app.web_context(),
                                             "user-content-manager", content, nullptr));
  g_object_unref(content);
  WebKitSettings* settings = webkit_web_view_get_settings(self->view_);
  // No inspector, no script-opened windows without user action, and no swipe navigation.
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  if (options.transparent) {
    GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(self->view_, &clear);
  }
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(self->view_));
  // A window that cannot be resized takes its size from its content, not from its default size.
  if (!options.resizable)
    gtk_widget_set_size_request(GTK_WIDGET(self->view_), options.size.width, options.size.height);

  // Every handler gets the raw pointer, and GTK holds no reference to the object; the
  // application's map keeps it alive until on_destroy disconnects them.
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), self.get());
  g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), self.get());
  g_signal_connect(window, "configure-event", G_CALLBACK(on_configure), self.get());
  g_signal_connect(window, "window-state-event", G_CALLBACK(on_window_state), self.get());
  g_signal_connect(self->view_, "create", G_CALLBACK(on_create), self.get());
  g_signal_connect(self->view_, "load-changed", G_CALLBACK(on_load_changed), self.get());

  // Set only once setup is complete; on_destroy, operate and query act only while this is true.
  self->alive_ = true;
  // Loading starts after the handlers are connected, so the first commit clears the listener set.
  // The view is always shown, the toplevel only when visible is set.
  webkit_web_view_load_uri(self->view_, options.url.c_str());
  gtk_widget_show(GTK_WIDGET(self->view_));
  if (options.visible) gtk_widget_show(widget);
  return self;
}

GtkWebWindow::~GtkWebWindow() = default;

template <class F>
Result<void> GtkWebWindow::operate(F&& work) {
  // The shared pointer keeps the object alive while the task waits for the main thread; this
  // requires the object to be owned by a shared_ptr, as create ensures.
  auto self = shared_from_this();
  return run_on_main_and_wait([self, work = std::forward<F>(work)]() -> Result<void> {
    if (!self->alive_) return fail(kWindowGone);
    return work(*self);
  });
}

template <class T, class F>
std::optional<T> GtkWebWindow::query(F&& read) const {
  // The const_cast only lets the task share ownership; read still receives a const reference.
  auto self = std::const_pointer_cast<GtkWebWindow>(shared_from_this());
  return run_on_main_and_wait([self, read = std::forward<F>(read)]() -> std::optional<T> {
    if (!self->alive_) return std::nullopt;
    return read(*self);
  });
}

Result<void> GtkWebWindow::navigate(const std::string& url) {
  return operate([url](GtkWebWindow& w) -> Result<void> {
    webkit_web_view_load_uri(w.view_, url.c_str());
    return {};
  });
}

std::optional<std::string> GtkWebWindow::url() const {
  return query<std::string>([](const GtkWebWindow& w) -> std::optional<std::string> {
    const char* uri = webkit_web_view_get_uri(w.view_);
    return uri ? std::optional<std::string>(uri) : std::nullopt;
  });
}

Result<void> GtkWebWindow::show() {
  return operate([](GtkWebWindow& w) -> Result<void> {
    gtk_widget_show(GTK_WIDGET(w.window_));
    return {};
  });
}

Result<void> GtkWebWindow::hide() {
  return operate([](GtkWebWindow& w) -> Result<void> {
    gtk_widget_hide(GTK_WIDGET(w.window_));
    return {};
  });
}

Result<void> GtkWebWindow::unminimize() {
  return operate([](GtkWebWindow& w) -> Result<void> {
    gtk_window_deiconify(w.window_);
    return {};
  });
}

Result<void> GtkWebWindow::set_focus() {
  return operate([](GtkWebWindow& w) -> Result<void> {
    gtk_window_present_with_time(w.window_, GDK_CURRENT_TIME);
    return {};
  });
}

// Sends the same CloseRequested event as a window-manager close, so a handler can set
// close_prevented to keep the window; destroy skips the event.
Result<void> GtkWebWindow::close() {
  return operate([](GtkWebWindow& w) -> Result<void> {
    WindowEvent event{WindowEvent::Kind::CloseRequested};
    w.app_.window_event(w, event);
    if (!event.close_prevented) gtk_widget_destroy(GTK_WIDGET(w.window_));
    return {};
  });
}

Result<void> GtkWebWindow::destroy() {
  return operate([](GtkWebWindow& w) -> Result<void> {
    gtk_widget_destroy(GTK_WIDGET(w.window_));
    return {};
  });
}

Result<void> GtkWebWindow::set_always_on_top(bool on) {
  return operate([on](GtkWebWindow& w) -> Result<void> {
    gtk_window_set_keep_above(w.window_, on);
    return {};
  });
}

Result<void> GtkWebWindow::set_size(Size physical) {
  return operate([physical](GtkWebWindow& w) -> Result<void> {
    int scale = scale_of(w.window_);
    // Physical to GTK units, at least 1; at scale 2, 1600×1200 becomes 800×600. A non-resizable
    // window takes its size from the view, so the view's size request changes too.
    int width = std::max(1, physical.width / scale), height = std::max(1, physical.height / scale);
    if (!gtk_window_get_resizable(w.window_)) gtk_widget_set_size_request(GTK_WIDGET(w.view_), width, height);
    gtk_window_resize(w.window_, width, height);
    return {};
  });
}

Result<void> GtkWebWindow::set_position(Point physical) {
  return operate([physical](GtkWebWindow& w) -> Result<void> {
    int scale = scale_of(w.window_);
    gtk_window_move(w.window_, physical.x / scale, physical.y / scale);
    return {};
  });
}

std::optional<Size> GtkWebWindow::outer_size() const {
  return query<Size>([](const GtkWebWindow& w) -> std::optional<Size> {
    int scale = scale_of(w.window_);
    // Once realized, the frame extents include decorations; before that, only GTK's own window
    // size is available.
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w.window_))) {
      GdkRectangle frame;
      gdk_window_get_frame_extents(gdk, &frame);
      return Size{frame.width * scale, frame.height * scale};
    }
    int width = 0, height = 0;
    gtk_window_get_size(w.window_, &width, &height);
    return Size{width * scale, height * scale};
  });
}

std::optional<Point> GtkWebWindow::outer_position() const {
  return query<Point>([](const GtkWebWindow& w) -> std::optional<Point> {
    int scale = scale_of(w.window_);
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w.window_))) {
      GdkRectangle frame;
      gdk_window_get_frame_extents(gdk, &frame);
      return Point{frame.x * scale, frame.y * scale};
    }
    int x = 0, y = 0;
    gtk_window_get_position(w.window_, &x, &y);
    return Point{x * scale, y * scale};
  });
}

std::optional<bool> GtkWebWindow::is_visible() const {
  return query<bool>([](const GtkWebWindow& w) -> std::optional<bool> {
    return static_cast<bool>(gtk_widget_get_visible(GTK_WIDGET(w.window_)));
  });
}

std::optional<bool> GtkWebWindow::is_minimized() const {
  // Read from the state tracked by window-state events, not asked of the window system.
  return query<bool>([](const GtkWebWindow& w) -> std::optional<bool> { return w.minimized_; });
}

std::optional<Monitor> GtkWebWindow::current_monitor() const {
  return query<Monitor>([](const GtkWebWindow& w) -> std::optional<Monitor> {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w.window_));
    if (!gdk) return std::nullopt;
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(gdk), gdk);
    if (!monitor) return std::nullopt;
    return describe_monitor(monitor);
  });
}

std::optional<unsigned long> GtkWebWindow::native_id() const {
  return query<unsigned long>([](const GtkWebWindow& w) -> std::optional<unsigned long> {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w.window_));
    // Only X11 windows have an XID; other backends, or a window not yet realized, give none.
    if (!gdk || !GDK_IS_X11_WINDOW(gdk)) return std::nullopt;
    return static_cast<unsigned long>(gdk_x11_window_get_xid(gdk));
  });
}

void GtkWebWindow::toggle_maximize() {
  if (gtk_window_is_maximized(window_)) {
    gtk_window_unmaximize(window_);
  } else {
    gtk_window_maximize(window_);
  }
}

void GtkWebWindow::minimize() {
  gtk_window_iconify(window_);
}

void GtkWebWindow::start_dragging() {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  int x = 0, y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  // Moves with button 1 from the pointer's root position, using the current event's time.
  gtk_window_begin_move_drag(window_, 1, x, y, gtk_get_current_event_time());
}

// A close from the window manager goes through the same CloseRequested event as close().
gboolean GtkWebWindow::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto& self = *static_cast<GtkWebWindow*>(data);
  WindowEvent event{WindowEvent::Kind::CloseRequested};
  self.app_.window_event(self, event);
  return event.close_prevented;  // TRUE keeps the window
}

void GtkWebWindow::on_destroy(GtkWidget*, gpointer data) {
  auto& self = *static_cast<GtkWebWindow*>(data);
  // The exchange makes the body run at most once, and only for a window that finished create;
  // operate and query fail from now on.
  if (!self.alive_.exchange(false)) return;
  // window_destroyed drops the application's reference, which may be the last, so this one keeps
  // the object alive until the handler returns.
  auto keep = self.shared_from_this();
  // Nothing may call back into this object once the application lets go of it.
  g_signal_handlers_disconnect_by_data(self.window_, &self);
  g_signal_handlers_disconnect_by_data(self.view_, &self);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(self.view_), &self);
  WindowEvent event{WindowEvent::Kind::Destroyed};
  self.app_.window_event(self, event);
  self.app_.window_destroyed(self.label_);
}

gboolean GtkWebWindow::on_configure(GtkWidget*, GdkEventConfigure* configure, gpointer data) {
  auto& self = *static_cast<GtkWebWindow*>(data);
  int scale = scale_of(self.window_);
  // Moves that keep the size emit nothing. A physical size change sends Resized to the handler and
  // window:resized to listening pages, for example {"width":1600,"height":1200} at scale 2 for an
  // 800×600 configure.
  Size size{configure->width * scale, configure->height * scale};
  if (size != self.last_size_) {
    self.last_size_ = size;
    WindowEvent event{WindowEvent::Kind::Resized};
    self.app_.window_event(self, event);
    self.app_.emit_to(self, kResizedEvent, {{"width", size.width}, {"height", size.height}});
  }
  // FALSE lets GTK go on handling the event.
  return FALSE;
}

gboolean GtkWebWindow::on_window_state(GtkWidget*, GdkEventWindowState* state, gpointer data) {
  auto& self = *static_cast<GtkWebWindow*>(data);
  self.minimized_ = (state->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  return FALSE;
}

GtkWidget* GtkWebWindow::on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
  // A page never opens a window of ours: web addresses go to the system browser, anything else is dropped.
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  if (uri) {
    std::string address(uri);
    auto lower = address.substr(0, 8);
    for (auto& c : lower) c = static_cast<char>(g_ascii_tolower(c));
    if (lower.starts_with("https://") || lower.starts_with("http://")) (void)open_with_desktop(address);
  }
  return nullptr;
}

void GtkWebWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent load_event, gpointer data) {
  // A new document starts with no listeners of its own.
  if (load_event == WEBKIT_LOAD_COMMITTED) static_cast<GtkWebWindow*>(data)->listened_.clear();
}

void GtkWebWindow::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                              gpointer data) {
  auto& self = *static_cast<GtkWebWindow*>(data);
  nlohmann::json message;
  // Text that fails to parse becomes a discarded value, and no JSON at all leaves null;
  // page_message rejects both as malformed.
  if (char* text = jsc_value_to_json(value, 0)) {
    message = nlohmann::json::parse(text, nullptr, false);
    g_free(text);
  }
  // The value's own context is passed so the reply is built in the page context that sent it.
  self.app_.page_message(self, reply, jsc_value_get_context(value), message);
}

}  // namespace pelicorva::host::gtk
