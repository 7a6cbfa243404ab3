// Which pages window `main` shows: the web version once its host answers, the built-in pages until then.
#include <gtest/gtest.h>

#include <cstdlib>

#include "main/connect_main_window.h"
#include "support/fake_app.h"
#include "support/shell_http_server.h"

namespace pelicorva::shell {
namespace {

using std::chrono::seconds;
using testing::FakeApp;
using testing::StopLoop;

constexpr const char* kSplash = "pelicorva://localhost/desktop.html";
constexpr const char* kBuiltIn = "pelicorva://localhost/index.html";

class ConnectMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The web version points at the local test server, so the health checks reach it.
    web_version = server.base() + "/app/";
    setenv("PELICORVA_APP_URL", web_version.c_str(), 1);
    app.app_context.portal_host = "portal.pelicorva.id";
    main = app.add_window({.label = "main", .url = kSplash});
  }
  void TearDown() override { unsetenv("PELICORVA_APP_URL"); }

  // Runs the task; `after_sleep` sees the number of sleeps so far and may change the server or stop.
  void run(std::function<void(int)> after_sleep = {}) {
    int count = 0;
    // Every sleep calls back here. With no callback, the first sleep throws StopLoop, which run
    // catches. This is how a case ends the otherwise endless check loop.
    app.clock->on_sleep = [&](auto) {
      if (!after_sleep) throw StopLoop{};
      after_sleep(++count);
    };
    try {
      connect_main_window(app);
    } catch (StopLoop) {
    }
  }

  testing::ShellHttpServer server;
  FakeApp app;
  std::string web_version;
  std::shared_ptr<testing::FakeWindow> main;
};

// The first check succeeds, so main navigates straight away, there is no sleep and the pet page is
// left alone.
TEST_F(ConnectMainWindowTest, ReachableAtStartGoesStraightToTheWebVersion) {
  auto pet = app.add_window({.label = "tovik-pet", .url = "pelicorva://localhost/tovik-pet.html"});
  run();
  EXPECT_EQ(main->operations(), std::vector<std::string>{"navigate " + web_version});
  EXPECT_TRUE(app.clock->sleeps().empty());
  EXPECT_TRUE(pet->operations().empty()) << "the pet page is not reloaded after the first check";
  // Reachability is judged by a request to /api/health on the web version's host.
  EXPECT_EQ(server.paths(), std::vector<std::string>{"/api/health"});
}

// While the host is down, main shows the built-in pages before the first sleep. Once the host
// answers, main moves to the web version and the pet window is reloaded once with an address that
// starts with the web version.
TEST_F(ConnectMainWindowTest, UnreachableAtStartShowsTheBuiltInPagesUntilTheHostAnswers) {
  auto pet = app.add_window({.label = "tovik-pet", .url = "pelicorva://localhost/tovik-pet.html"});
  server.status = 503;
  run([&](int sleeps) {
    if (sleeps == 1) {
      EXPECT_EQ(main->operations(), std::vector<std::string>{std::string("navigate ") + kBuiltIn});
    }
    // A 204 counts as the host answering, while 503 does not.
    if (sleeps == 2) server.status = 204;
    if (sleeps > 2) throw StopLoop{};
  });
  EXPECT_EQ(main->operations(),
            (std::vector<std::string>{std::string("navigate ") + kBuiltIn, "navigate " + web_version}));
  // Checks run 60 seconds apart. There are three: one at start and one after sleep 1, both
  // answered 503, then one after sleep 2, answered 204, after which the loop ends.
  EXPECT_EQ(app.clock->sleeps(), (std::vector<std::chrono::milliseconds>{seconds(60), seconds(60)}));
  ASSERT_EQ(pet->operations().size(), 1u);
  EXPECT_TRUE(pet->operations()[0].starts_with("navigate " + web_version)) << pet->operations()[0];
  EXPECT_EQ(server.paths().size(), 3u);
}

TEST_F(ConnectMainWindowTest, KeepsCheckingEveryMinuteWhileTheHostStaysDown) {
  server.status = 404;
  run([&](int sleeps) {
    // Five sleeps follow the first check and the next four checks, for five checks in all. Main is
    // sent to the built-in pages once, not after every failed check.
    if (sleeps == 5) throw StopLoop{};
  });
  EXPECT_EQ(main->operations(), std::vector<std::string>{std::string("navigate ") + kBuiltIn});
  EXPECT_EQ(app.clock->sleeps().size(), 5u);
  EXPECT_EQ(server.paths().size(), 5u);
}

// Changing the variable mid-loop has no effect: the address read at start is the one used once the
// server answers.
TEST_F(ConnectMainWindowTest, ReadsTheAddressOnceAtStart) {
  server.status = 500;
  run([&](int sleeps) {
    if (sleeps == 1) {
      setenv("PELICORVA_APP_URL", "http://127.0.0.1:9/elsewhere/", 1);
      server.status = 200;
    }
    if (sleeps > 1) throw StopLoop{};
  });
  EXPECT_EQ(main->operations().back(), "navigate " + web_version);
}

TEST_F(ConnectMainWindowTest, AnAddressThatIsNotValidIsNeverReachable) {
  // An address with a space never gets a request and never counts as reachable, so main stays on
  // the built-in pages.
  setenv("PELICORVA_APP_URL", "https://bad host/app/", 1);
  run([&](int sleeps) {
    if (sleeps == 3) throw StopLoop{};
  });
  EXPECT_EQ(main->operations(), std::vector<std::string>{std::string("navigate ") + kBuiltIn});
  EXPECT_TRUE(server.paths().empty());
}

TEST_F(ConnectMainWindowTest, EndsAtOnceWithoutMainAndKeepsThePageWhenItsAddressIsUnknown) {
  // Without window main, the task ends before any check.
  app.remove_window("main");
  run();
  EXPECT_TRUE(server.paths().empty());

  main = app.add_window({.label = "main", .url = kSplash});
  // With the current address unreadable, nothing is navigated, even while the host is down.
  main->current_url.reset();
  server.status = 500;
  run([&](int) { throw StopLoop{}; });
  EXPECT_TRUE(main->operations().empty());
}

// The query, the fragment and the last path segment are dropped before the name is appended. A
// base with no path gets a slash first, and a base with no scheme gives no result.
TEST(ResolveSibling, ReplacesTheLastPathSegment) {
  struct Case {
    const char* base;
    std::optional<std::string> resolved;
  };
  for (const auto& [base, resolved] : {
           Case{"pelicorva://localhost/desktop.html", "pelicorva://localhost/index.html"},
           Case{"pelicorva://localhost/desktop.html?x=1#top", "pelicorva://localhost/index.html"},
           Case{"pelicorva://localhost", "pelicorva://localhost/index.html"},
           Case{"pelicorva://localhost/", "pelicorva://localhost/index.html"},
           Case{"https://h.test/app/view/", "https://h.test/app/view/index.html"},
           Case{"desktop.html", std::nullopt},
       })
    EXPECT_EQ(resolve_sibling(base, "index.html"), resolved) << base;
}

}  // namespace
}  // namespace pelicorva::shell
