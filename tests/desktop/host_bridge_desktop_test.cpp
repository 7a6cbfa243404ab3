// The real GTK/WebKit host under Xvfb: embedded origin, injected host page API, permission check, command
// answers and refusals, events to pages and the window operations pages may call.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "host/asset_table.h"
#include "host/linux/gtk_app.h"
#include "host/linux/gtk_web_window.h"
#include "host/linux/main_thread.h"
#include "support/desktop_loop.h"

namespace pelicorva::host::gtk {
namespace {

using namespace std::chrono_literals;
using testing::command_output;
using testing::pump_for;
using testing::pump_until;

class HostBridge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
    mark_main_thread();
    auto context = build_context(embedded_assets(), compiled_config());
    ASSERT_TRUE(context.ok()) << context.error();
    AppHandlers handlers;
    handlers.invoke = [](App& app, InvokeCall& call) {
      if (call.command == "portal_status") {
        call.responder.resolve({{"configured", false}, {"connected", false}, {"echo", call.args}});
        return true;
      }
      if (call.command == "hub_summary") {
        // Answered later from another thread, like a task command.
        app.tasks().spawn([responder = std::make_shared<Responder>(std::move(call.responder))] {
          std::this_thread::sleep_for(50ms);
          responder->reject("Server kantor tidak bisa dihubungi.");
        });
        return true;
      }
      return false;
    };
    app_ = new GtkApp(std::move(context).value(), std::move(handlers));
    auto started = app_->start();
    ASSERT_TRUE(started.ok()) << started.error();

    foreign_ = new httplib::Server();
    foreign_->Get("/", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<!doctype html><title>foreign</title><p>foreign</p>", "text/html");
    });
    // A page of another origin that, framed inside one of ours, tries every way to the native side and
    // reports what it reached.
    foreign_->Get("/framed", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"html(<!doctype html><script>
        const seen = [];
        seen.push(window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.pelicorva ? 'channel' : 'no channel');
        seen.push(window.pelicorvaHost ? 'host api' : 'no host api');
        try { parent.dispatchEvent(new CustomEvent('pelicorva-host-call', {detail: '{}'})); seen.push('reached parent'); }
        catch (e) { seen.push('parent closed'); }
        fetch('/report', {method: 'POST', body: seen.join(',')});
      </script>)html",
                      "text/html");
    });
    foreign_->Post("/report", [](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(report_mutex_);
      report_ = req.body;
      res.set_content("ok", "text/plain");
    });
    foreign_port_ = foreign_->bind_to_any_port("127.0.0.1");
    std::thread([] { foreign_->listen_after_bind(); }).detach();
  }

  GtkWebWindow& main_window() {
    auto window = std::dynamic_pointer_cast<GtkWebWindow>(app_->window("main"));
    EXPECT_TRUE(window);
    return *window;
  }

  void load(const std::string& url) {
    auto& window = main_window();
    ASSERT_TRUE(window.navigate(url).ok());
    ASSERT_TRUE(pump_until([&] {
      return !webkit_web_view_is_loading(window.web_view()) && window.url() && *window.url() == url;
    })) << url;
  }

  // Runs an async function body in the page and returns its JSON result.
  nlohmann::json run(const std::string& body) {
    struct Outcome {
      bool done = false;
      std::string json;
    } outcome;
    webkit_web_view_call_async_javascript_function(
        main_window().web_view(), ("return JSON.stringify(await (async () => {" + body + "})());").c_str(),
        -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
          auto* out = static_cast<Outcome*>(data);
          GError* error = nullptr;
          JSCValue* value =
              webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
          if (value) {
            char* text = jsc_value_to_string(value);
            out->json = text ? text : "null";
            g_free(text);
            g_object_unref(value);
          } else {
            out->json = nlohmann::json({{"script_error", error ? error->message : "?"}}).dump();
            if (error) g_error_free(error);
          }
          out->done = true;
        },
        &outcome);
    EXPECT_TRUE(pump_until([&] { return outcome.done; }));
    return nlohmann::json::parse(outcome.json == "undefined" ? "null" : outcome.json);
  }

  static std::string settle(const std::string& call) {
    return "try { return {value: await " + call + "}; } catch (e) { return {error: e}; }";
  }

  static std::string report() {
    std::lock_guard lock(report_mutex_);
    return report_;
  }

  static inline GtkApp* app_ = nullptr;
  static inline std::mutex report_mutex_;
  static inline std::string report_;
  static inline httplib::Server* foreign_ = nullptr;
  static inline int foreign_port_ = 0;
};

TEST_F(HostBridge, MainWindowIsFramelessAtItsSizeOnTheSplashPage) {
  auto& window = main_window();
  ASSERT_TRUE(pump_until([&] { return gtk_widget_get_mapped(GTK_WIDGET(window.gtk_window())); }));
  EXPECT_FALSE(gtk_window_get_decorated(window.gtk_window()));
  EXPECT_STREQ(gtk_window_get_title(window.gtk_window()), "Pelicorva Portal");
  int width = 0, height = 0;
  gtk_window_get_default_size(window.gtk_window(), &width, &height);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 800);
  EXPECT_EQ(window.url().value_or(""), "pelicorva://localhost/desktop.html");
}

TEST_F(HostBridge, EmbeddedPageCallsCommandsAndGetsAnswers) {
  load("pelicorva://localhost/index.html");
  auto answer = run(settle("window.pelicorvaHost.invoke('portal_status', {probe: 7})"));
  EXPECT_EQ(answer["value"]["connected"], false);
  EXPECT_EQ(answer["value"]["echo"]["probe"], 7);

  auto later = run(settle("window.pelicorvaHost.invoke('hub_summary')"));
  EXPECT_EQ(later["error"], "Server kantor tidak bisa dihubungi.");

  // Admitted by the permission check but unknown to the dispatcher.
  auto unknown = run(settle("window.pelicorvaHost.invoke('pet_area')"));
  EXPECT_EQ(unknown["error"], "Command pet_area not found");

  auto refused = run(settle("window.pelicorvaHost.invoke('quit_app')"));
  EXPECT_EQ(refused["error"], "Command quit_app not allowed by ACL");

  EXPECT_EQ(run(settle("window.pelicorvaHost.app.getVersion()"))["value"], "0.4.6");
  EXPECT_EQ(run(settle("window.pelicorvaHost.window.isMinimized()"))["value"], false);
  EXPECT_EQ(run(settle("window.pelicorvaHost.autostart.enable()"))["error"],
            "autostart:enable not allowed by ACL");
  EXPECT_EQ(run(settle("window.pelicorvaHost.updater.check()"))["error"], "updater:check not allowed by ACL");
}

TEST_F(HostBridge, EmbeddedOriginServesPagesWithContentTypes) {
  load("pelicorva://localhost/app/beranda");
  auto page =
      run("const r = await fetch('/desktop.html/'); return {status: r.status, type: "
          "r.headers.get('content-type'), origin: location.origin};");
  EXPECT_EQ(page["status"], 200);
  EXPECT_EQ(page["type"], "text/html");
  EXPECT_EQ(page["origin"], "pelicorva://localhost");
  EXPECT_EQ(run("localStorage.setItem('portal-probe', '1'); return localStorage.getItem('portal-probe');"),
            "1");
  EXPECT_EQ(run("sessionStorage.setItem('portal-view', 'x'); return sessionStorage.getItem('portal-view');"),
            "x");
}

TEST_F(HostBridge, EventsReachListeningPagesOnly) {
  load("pelicorva://localhost/index.html");
  run("window.__got = []; await window.pelicorvaHost.listen('pet-changed', (e) => window.__got.push(e)); "
      "return null;");
  ASSERT_TRUE(app_->emit("pet-changed", {{"enabled", true}}).ok());
  ASSERT_TRUE(app_->emit("desktop-go", "beranda").ok());
  ASSERT_TRUE(pump_until([&] { return run("return window.__got.length;") == 1; }, 5s));
  auto got = run("return window.__got;");
  EXPECT_EQ(got[0]["event"], "pet-changed");
  EXPECT_EQ(got[0]["payload"]["enabled"], true);
}

TEST_F(HostBridge, ForeignOriginIsRefusedEverything) {
  std::string url = "http://127.0.0.1:" + std::to_string(foreign_port_) + "/";
  load(url);
  EXPECT_EQ(run(settle("window.pelicorvaHost.invoke('portal_status')"))["error"],
            "Command portal_status not allowed by ACL");
  EXPECT_EQ(run(settle("window.pelicorvaHost.window.minimize()"))["error"],
            "window:minimize not allowed by ACL");
  EXPECT_EQ(run(settle("window.pelicorvaHost.listen('pet-changed', () => {})"))["error"],
            "event:listen not allowed by ACL");
}

TEST_F(HostBridge, FramesInsideAGrantedPageGetNoWayIn) {
  load("pelicorva://localhost/index.html");
  std::string framed = "http://127.0.0.1:" + std::to_string(foreign_port_) + "/framed";
  run("const f = document.createElement('iframe'); f.src = '" + framed +
      "'; document.body.append(f); return null;");
  ASSERT_TRUE(pump_until([&] { return !report().empty(); }, 10s));
  EXPECT_EQ(report(), "no channel,no host api,parent closed");
}

TEST_F(HostBridge, MalformedCallsAreAnsweredNotFatal) {
  load("pelicorva://localhost/index.html");
  auto answer = run(R"js(
    return await new Promise((resolve) => {
      window.addEventListener('pelicorva-host-answer', (e) => resolve(JSON.parse(e.detail)), {once: true});
      window.dispatchEvent(new CustomEvent('pelicorva-host-call',
        {detail: JSON.stringify({id: 99001, message: {kind: 1, cmd: ['x'], page: 'https://evil.example/'}})}));
    });)js");
  EXPECT_EQ(answer["id"], 99001);
  EXPECT_EQ(answer["reply"]["error"], "malformed host message");
  // The page cannot claim another address: the bridge reports the document's own.
  auto spoofed = run(R"js(
    return await new Promise((resolve) => {
      window.addEventListener('pelicorva-host-answer', (e) => resolve(JSON.parse(e.detail)), {once: true});
      window.dispatchEvent(new CustomEvent('pelicorva-host-call',
        {detail: JSON.stringify({id: 99002, message: {kind: 'invoke', cmd: 'portal_status', args: {}, page: 'about:blank'}})}));
    });)js");
  EXPECT_EQ(spoofed["reply"]["ok"], true);
  EXPECT_EQ(
      run(settle("window.pelicorvaHost.invoke('portal_status', {f: () => 1, n: 1n})"))["error"].is_string(),
      true);
}

TEST_F(HostBridge, NewWindowRequestsNeverOpenAWindow) {
  load("pelicorva://localhost/index.html");
  auto opened = run("return window.open('about:blank') === null;");
  EXPECT_EQ(opened, true);
  EXPECT_EQ(app_->window("about:blank"), nullptr);
}

}  // namespace
}  // namespace pelicorva::host::gtk
