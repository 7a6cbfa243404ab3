/*
 * Runs the application on GTK: run_app initialises GTK, builds a GtkApp that lives for the rest of
 * the process, and enters the main loop once start has registered the embedded scheme, set the
 * default icon, created the configured windows and run the setup handler. Windows sit in a
 * label-keyed map behind a mutex so any thread can look them up, while GTK work from other threads
 * is handed to the main thread. Page messages come in from each window, pass the ACL check by
 * name, window label and page address, and get exactly one reply through a PageReply, either at
 * once for host operations or later through the invoke handler's Responder.
 */
#include "host/linux/gtk_app.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "host/acl.h"
#include "host/embedded_pages.h"
#include "host/linux/gtk_tray.h"
#include "host/linux/gtk_web_window.h"
#include "host/linux/main_thread.h"
#include "host/linux/xdg_autostart.h"
#include "host/text.h"

// The current environment, handed unchanged to the process that restart spawns.
extern char** environ;

namespace pelicorva::host::gtk {

// Defined with the window code; turns a GDK monitor into rectangles in physical pixels.
Monitor describe_monitor(GdkMonitor* monitor);

namespace {

// Message templates; each {} takes the next value given to fill.
constexpr const char* kSetupFailed = "Failed to setup app: {}";
constexpr const char* kCommandNotFound = "Command {} not found";
constexpr const char* kMalformedMessage = "malformed host message";
constexpr const char* kEventNameRequired = "an event name is required";
constexpr const char* kNotOffered = "{} is not offered by this host";

// Replies to the page on the main thread with the envelope the host page API unwraps.
class PageReply {
 public:
  // Takes its own references to the reply and the JS context so the reply can be sent after the
  // signal handler has returned; the destructor drops both, so the page's reply lives as long as
  // the last shared holder of this object.
  PageReply(WebKitScriptMessageReply* reply, JSCContext* js)
      : reply_(webkit_script_message_reply_ref(reply)), js_(JSC_CONTEXT(g_object_ref(js))) {}
  ~PageReply() {
    webkit_script_message_reply_unref(reply_);
    g_object_unref(js_);
  }
  PageReply(const PageReply&) = delete;
  PageReply& operator=(const PageReply&) = delete;

  void send(const Result<nlohmann::json>& outcome) {
    nlohmann::json envelope = outcome.ok() ? nlohmann::json{{"ok", true}, {"value", outcome.value()}}
                                           : nlohmann::json{{"ok", false}, {"error", outcome.error()}};
    // Compact output; the replace handler turns invalid UTF-8 inside strings into U+FFFD instead
    // of throwing, so every outcome can still be sent.
    std::string text = envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The envelope is rebuilt as a JS value in the calling page's context, and the reference we
    // got is dropped once the reply holds it.
    JSCValue* value = jsc_value_new_from_json(js_, text.c_str());
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* js_;
};

// The user data is the asset table registered in start; the request path is looked up with
// serve_embedded.
void serve_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto& assets = *static_cast<const AssetTable*>(data);
  ServedAsset served = serve_embedded(assets, webkit_uri_scheme_request_get_path(request));
  // The served bytes move to a heap string owned by the GBytes, which deletes it in its free
  // function, so the body is never copied.
  auto* bytes = new std::string(std::move(served.bytes));
  const auto size = static_cast<gint64>(bytes->size());
  GBytes* body = g_bytes_new_with_free_func(
      bytes->data(), bytes->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, bytes);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
  // The stream keeps its own reference to the body, so ours can go now.
  g_bytes_unref(body);
  // Sent as a full response so that pages see a Content-Type header (streaming wasm compilation needs it).
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_status(response, 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response, served.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", served.content_type.c_str());
  soup_message_headers_append(headers, "Cache-Control", "no-cache");
  // The response takes ownership of the header map, so it is not freed here; no-cache makes the
  // view fetch assets again rather than reuse stale ones.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // Once the request is finished, our references to the response and the stream are no longer
  // needed.
  g_object_unref(response);
  g_object_unref(stream);
}

}  // namespace

GtkApp::GtkApp(AppContext context, AppHandlers handlers)
    : context_(std::move(context)),
      handlers_(std::move(handlers)),
      runtime_(std::make_shared<SystemClock>()),
      autostart_(std::make_unique<XdgAutostart>(context_.identity)) {}

GtkApp::~GtkApp() = default;

// Runs on the main thread before the event loop starts. The scheme is registered on the default
// web context before any window exists, because each view is built with that context, and it is
// marked secure so its pages count as a secure context. If any configured window fails, start
// returns at once: later windows are not created and setup does not run. Setup runs only after
// every configured window exists, and its failure becomes start's result.
Result<void> GtkApp::start() {
  web_context_ = webkit_web_context_get_default();
  // The const_cast only fits the gpointer user data; serve_scheme_request just reads the table,
  // and the null destroy notify means the context never frees it.
  webkit_web_context_register_uri_scheme(web_context_, std::string(kEmbeddedScheme).c_str(),
                                         serve_scheme_request, const_cast<AssetTable*>(context_.assets),
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_);
  webkit_security_manager_register_uri_scheme_as_secure(security, std::string(kEmbeddedScheme).c_str());

  if (context_.default_icon_png) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    // An icon that fails to decode is skipped without error and GTK's default stays in place.
    if (loader &&
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(context_.default_icon_png->data()),
                                context_.default_icon_png->size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      // The pixbuf belongs to the loader; the default icon takes its own reference, so unreffing
      // the loader afterwards is fine.
      gtk_window_set_default_icon(gdk_pixbuf_loader_get_pixbuf(loader));
    }
    if (loader) g_object_unref(loader);
  }

  for (const auto& options : context_.windows) {
    auto created = create_on_main(options);
    if (!created) return created.failure();
  }
  if (handlers_.setup) {
    if (auto setup = handlers_.setup(*this); !setup) return setup;
  }
  return {};
}

std::shared_ptr<Window> GtkApp::window(std::string_view label) {
  std::lock_guard lock(windows_mutex_);
  // The transparent std::less<> comparator lets find take the string_view without building a
  // string; an unknown label gives null.
  auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second;
}

// All calls run on the main thread (from start, or through create_window), so no other creation
// can add the same label between the duplicate check and the insert, even though the lock is let
// go while the window is built.
Result<std::shared_ptr<GtkWebWindow>> GtkApp::create_on_main(const WindowOptions& options) {
  {
    std::lock_guard lock(windows_mutex_);
    if (windows_.contains(options.label))
      return fail("a window labelled " + options.label + " already exists");
  }
  auto window = GtkWebWindow::create(*this, options);
  std::lock_guard lock(windows_mutex_);
  windows_[options.label] = window;
  return window;
}

Result<std::shared_ptr<Window>> GtkApp::create_window(const WindowOptions& options) {
  // The options are copied into the task because it runs on the main thread while this caller
  // blocks until the result comes back.
  return run_on_main_and_wait([this, options]() -> Result<std::shared_ptr<Window>> {
    auto created = create_on_main(options);
    if (!created) return created.failure();
    return std::shared_ptr<Window>(created.value());
  });
}

void GtkApp::window_destroyed(const std::string& label) {
  std::lock_guard lock(windows_mutex_);
  windows_.erase(label);
}

void GtkApp::window_event(GtkWebWindow& window, WindowEvent& event) {
  if (handlers_.window_event) handlers_.window_event(*this, window, event);
}

void GtkApp::menu_item_chosen(const std::string& id) {
  if (handlers_.menu_event) handlers_.menu_event(*this, id);
}

// Only windows whose current document listened to the event receive a script. The name is written
// as a JSON string so it reaches the script quoted and escaped, and the check on
// __pelicorvaDeliver keeps pages without the API from throwing. No callback is attached, so the
// script's result is ignored.
void GtkApp::emit_to(GtkWebWindow& window, std::string_view event, const nlohmann::json& payload) {
  if (!window.listens_to(event)) return;
  std::string script = "window.__pelicorvaDeliver && window.__pelicorvaDeliver(" +
                       nlohmann::json(std::string(event)).dump() + "," +
                       payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ");";
  webkit_web_view_evaluate_javascript(window.web_view(), script.c_str(), -1, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

Result<void> GtkApp::emit(std::string_view event, const nlohmann::json& payload) {
  // Returns at once and always succeeds; delivery happens later on the main thread. The name is
  // copied because the view may not outlive this call.
  post_to_main([this, name = std::string(event), payload] {
    std::vector<std::shared_ptr<GtkWebWindow>> targets;
    {
      std::lock_guard lock(windows_mutex_);
      for (const auto& [label, window] : windows_) targets.push_back(window);
    }
    for (const auto& window : targets) emit_to(*window, name, payload);
  });
  return {};
}

std::optional<Monitor> GtkApp::primary_monitor() {
  return run_on_main_and_wait([]() -> std::optional<Monitor> {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return std::nullopt;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    // With no primary monitor reported, the first one is used; no display or no monitors gives
    // none.
    if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return std::nullopt;
    return describe_monitor(monitor);
  });
}

std::optional<Point> GtkApp::cursor_position() {
  return run_on_main_and_wait([]() -> std::optional<Point> {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return std::nullopt;
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    int x = 0, y = 0;
    // The position is as GDK reports it, without the scale factor that describe_monitor applies.
    gdk_device_get_position(pointer, nullptr, &x, &y);
    return Point{x, y};
  });
}

Result<void> GtkApp::popup_menu(Window& window, const Menu& menu) {
  // Only our own windows can host a menu. shared_from_this keeps the window alive until the main
  // thread shows the menu, and the menu value is copied into the task.
  auto* gtk_window = dynamic_cast<GtkWebWindow*>(&window);
  if (!gtk_window) return fail("not a window of this application");
  auto target = gtk_window->shared_from_this();
  return run_on_main_and_wait([this, target, menu]() -> Result<void> {
    return show_menu_at_pointer(*this, target->gtk_window(), menu);
  });
}

Result<void> GtkApp::build_tray(TrayOptions options) {
  return run_on_main_and_wait([this, options = std::move(options)]() mutable -> Result<void> {
    // Only one tray icon per application; a second request fails and the first one stays.
    if (tray_) return fail("the notification-area icon exists already");
    auto built = Tray::create(*this, std::move(options));
    if (!built) return built.failure();
    tray_ = std::move(built).value();
    return {};
  });
}

// XDG_DATA_HOME is used only when it is an absolute path, then $HOME/.local/share, otherwise there
// is none. For example, with no XDG_DATA_HOME, HOME=/home/u and identifier app.example, the result
// is /home/u/.local/share/app.example.
std::optional<std::filesystem::path> GtkApp::data_dir() const {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (data_home && *data_home == '/') {
    base = data_home;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return std::nullopt;
  }
  return base / context_.identity.identifier;
}

void GtkApp::run_on_main(std::function<void()> work) {
  post_to_main(std::move(work));
}

void GtkApp::restart() {
  char exe[] = "/proc/self/exe";
  // /proc/self/exe names the running binary. The new process gets only that path as argv[0], plus
  // the current environment.
  std::string self_path = std::filesystem::read_symlink(exe).string();
  char* argv[] = {self_path.data(), nullptr};
  pid_t pid = 0;
  posix_spawn(&pid, self_path.c_str(), nullptr, nullptr, argv, environ);
  // _Exit ends this process at once, without destructors, atexit handlers or stdio flushing.
  std::_Exit(0);
}

void GtkApp::exit(int status) {
  // Flushes every C stream first, because _Exit then ends the process without destructors or
  // static teardown.
  std::fflush(nullptr);
  std::_Exit(status);
}

namespace {

// A text member of the message, or none when it is missing or not a text.
std::optional<std::string> text_member(const nlohmann::json& message, const char* key) {
  auto found = message.find(key);
  if (found == message.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

// The PageReply is made first so every branch answers through it. A message must be an object with
// text members kind and page. kind "invoke" goes to the application's invoke handler, kind "op" to
// the built-in host operations, and anything else is rejected as malformed.
void GtkApp::page_message(GtkWebWindow& window, WebKitScriptMessageReply* reply, JSCContext* js,
                          const nlohmann::json& message) {
  auto answer = std::make_shared<PageReply>(reply, js);
  // The bridge script in our isolated world reports the calling document's own address; page scripts cannot
  // change it, and frames inside the page have no bridge at all.
  auto kind = message.is_object() ? text_member(message, "kind") : std::nullopt;
  auto page = message.is_object() ? text_member(message, "page") : std::nullopt;
  if (!kind || !page) {
    answer->send(fail(kMalformedMessage));
    return;
  }
  const std::string label = window.label();

  if (*kind == "invoke") {
    auto command = text_member(message, "cmd");
    auto bytes = message.find("bytes");
    // cmd must be text; bytes may be absent, but when present it must be a boolean.
    if (!command || (bytes != message.end() && !bytes->is_boolean())) {
      answer->send(fail(kMalformedMessage));
      return;
    }
    // The ACL decides on the command name, the window label and the address the bridge reported,
    // before any call object is built.
    if (!context_.acl.admits(*command, label, *page)) {
      answer->send(fail(acl_refusal(*command)));
      return;
    }
    InvokeCall call;
    call.command = *command;
    // A missing args becomes an empty object; args that are present are passed on as they are, of
    // any JSON type.
    call.args = message.contains("args") ? message.at("args") : nlohmann::json::object();
    call.bytes_payload = bytes != message.end() && bytes->get<bool>();
    call.window = window.shared_from_this();
    call.page_url = *page;
    // Handlers may answer from any thread, so the outcome is moved into a task posted to the main
    // thread, where the shared PageReply sends it.
    call.responder = Responder([answer](Result<nlohmann::json> outcome) {
      post_to_main([answer, outcome = std::move(outcome)] { answer->send(outcome); });
    });
    bool handled = false;
    try {
      // A true return means the handler took the call and answers through its responder. If there
      // is no handler, or it returns false, the page gets "Command <name> not found", for example
      // "Command greet not found".
      handled = handlers_.invoke && handlers_.invoke(*this, call);
    } catch (const std::exception&) {
      // A fault inside a command body leaves the page's call unanswered; the program goes on.
      handled = true;
    }
    if (!handled) answer->send(fail(fill(kCommandNotFound, {*command})));
    return;
  }

  if (*kind == "op") {
    auto op = text_member(message, "op");
    if (!op) {
      answer->send(fail(kMalformedMessage));
      return;
    }
    if (!context_.acl.admits(*op, label, *page)) {
      answer->send(fail(acl_refusal(*op)));
      return;
    }
    auto args = message.find("args");
    // Host operations finish on this thread and are answered straight away without a Responder;
    // args that are missing become an empty object.
    answer->send(host_operation(window, *op, args != message.end() ? *args : nlohmann::json::object()));
    return;
  }
  answer->send(fail(kMalformedMessage));
}

// Event listen and unlisten need an object args with a text event, and they answer null. Window
// actions also answer null, queries answer their value, and any other name fails as "<op> is not
// offered by this host".
Result<nlohmann::json> GtkApp::host_operation(GtkWebWindow& window, const std::string& op,
                                              const nlohmann::json& args) {
  if (op == "event:listen" || op == "event:unlisten") {
    auto event = args.is_object() ? text_member(args, "event") : std::nullopt;
    if (!event) return fail(kEventNameRequired);
    if (op == "event:listen") {
      window.listen(*event);
    } else {
      window.unlisten(*event);
    }
    return nlohmann::json(nullptr);
  }
  if (op == "window:minimize") {
    window.minimize();
  } else if (op == "window:toggle_maximize" || op == "window:internal_toggle_maximize") {
    window.toggle_maximize();
  } else if (op == "window:close") {
    (void)window.close();
  } else if (op == "window:start_dragging") {
    window.start_dragging();
  } else if (op == "window:is_minimized") {
    // A window that is already gone reports not minimized.
    return nlohmann::json(window.is_minimized().value_or(false));
  } else if (op == "app:version") {
    return nlohmann::json(context_.identity.version);
  } else if (op == "app:name") {
    return nlohmann::json(context_.identity.product_name);
  } else if (op == "app:identifier") {
    return nlohmann::json(context_.identity.identifier);
  } else {
    return fail(fill(kNotOffered, {op}));
  }
  return nlohmann::json(nullptr);
}

Result<void> run_app(AppContext context, AppHandlers handlers) {
  // The program and application names are set before GTK opens the display.
  g_set_prgname(context.identity.package_name.c_str());
  g_set_application_name(context.identity.product_name.c_str());
  GError* error = nullptr;
  // Null argument pointers mean no command line is parsed. When no GError comes back, the fixed
  // text stands in as the message.
  if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &error)) {
    std::string text = error ? error->message : "cannot open the display";
    if (error) g_error_free(error);
    return fail(text);
  }
  // Run after GTK init on this thread, so the main-thread helpers know it as the main thread.
  mark_main_thread();
  // The application lives for the rest of the process; nothing ends the event loop on request.
  auto* app = new GtkApp(std::move(context), std::move(handlers));
  // A failed start prints the setup error and ends the process with status 1 before the loop runs.
  if (auto started = app->start(); !started) {
    std::fprintf(stderr, "%s\n", fill(kSetupFailed, {started.error()}).c_str());
    std::_Exit(1);
  }
  // Blocks in the GTK event loop; the success return comes only if that loop ever quits.
  gtk_main();
  return {};
}

}  // namespace pelicorva::host::gtk

namespace pelicorva::host {
// The platform-neutral entry point, forwarding to the GTK one.
Result<void> run_app(AppContext context, AppHandlers handlers) {
  return gtk::run_app(std::move(context), std::move(handlers));
}
}  // namespace pelicorva::host
