#include "pet/pet_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pet/fullscreen_guard.h"
#include "pet/pet_flags.h"
#include "pet/pet_settings_file.h"
#include "pet_fixture.h"

namespace pelicorva::pet {
namespace {

using testing::PetFixture;
using testing::StopLoop;

TEST(PetWindowSize, FollowsTheSizeTable) {
  EXPECT_EQ(pet_window_size("kecil"), (host::Size{124, 148}));
  EXPECT_EQ(pet_window_size("sedang"), (host::Size{124, 184}));
  EXPECT_EQ(pet_window_size("besar"), (host::Size{160, 232}));
  EXPECT_EQ(pet_window_size("Besar"), (host::Size{124, 184}));
}

TEST(PetWindowPosition, StandsOnTheWorkAreaBottomRightAtEveryScale) {
  struct Case {
    host::Monitor monitor;
    std::string size;
    host::Point physical;
  };
  const std::vector<Case> cases = {
      {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0}, "sedang", {1772, 856}},
      // Logical 1772,856 on a 1.5 monitor.
      {{{0, 0, 2880, 1620}, {0, 0, 2880, 1560}, 1.5}, "sedang", {2658, 1284}},
      // A panel on top: the work area starts lower.
      {{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}, 1.0}, "besar", {1736, 848}},
      // A second monitor to the right.
      {{{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, 1.0}, "kecil", {3052, 876}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pet_window_position(c.monitor, pet_window_size(c.size)), c.physical) << c.size;
  }
}

TEST(PetPageUrl, AppendsThePageToTheWebVersionOrFallsBackToTheEmbeddedPage) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"https://portal.example.id/app", "https://portal.example.id/app/tovik-pet.html", true},
      {"https://portal.example.id/app/", "https://portal.example.id/app/tovik-pet.html", true},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/tovik-pet.html", true},
      // "https://" + the page name is an address whose host is the page name.
      {"https://", "https://tovik-pet.html", true},
      {"https://[::1/app/", "pelicorva://localhost/tovik-pet.html", false},
      {"https://bad host/app/", "pelicorva://localhost/tovik-pet.html", false},
      {"not an address", "pelicorva://localhost/tovik-pet.html", false},
      // The web view reads these as addresses: a blank in the path is escaped, a tab is dropped, a
      // backslash ends the host like a slash, the host may carry a user and a port.
      {"https://portal.example.id/my app/", "https://portal.example.id/my app/tovik-pet.html", true},
      {"https://portal.example.id/a\tb", "https://portal.example.id/a\tb/tovik-pet.html", true},
      {"https://portal.example.id\\app", "https://portal.example.id\\app/tovik-pet.html", true},
      {"http://me@[::1]:8080/app/", "http://me@[::1]:8080/app/tovik-pet.html", true},
      // These are not: characters no host may hold, a port past 65535, an empty host.
      {"https://a<b/app/", "pelicorva://localhost/tovik-pet.html", false},
      {"https://a%20b/app/", "pelicorva://localhost/tovik-pet.html", false},
      {"https://portal.example.id:65536/app/", "pelicorva://localhost/tovik-pet.html", false},
      {"https://:443/app/", "pelicorva://localhost/tovik-pet.html", false},
  };
  for (const auto& [base, url, external] : cases) {
    auto page = pet_page_url(base);
    EXPECT_EQ(page.url, url) << base;
    EXPECT_EQ(page.external, external) << base;
  }
}

class PetWindowLifecycle : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    setenv("PELICORVA_APP_URL", "http://127.0.0.1:9/app/", 1);
  }
  void TearDown() override {
    unsetenv("PELICORVA_APP_URL");
    app.runtime.wait_idle();
    PetFixture::TearDown();
  }
  std::shared_ptr<testing::FakeWindow> pet() { return app.fake_window("tovik-pet"); }
  std::shared_ptr<testing::FakeWindow> add_hidden_pet() {
    auto window = app.add_window(host::WindowOptions{.label = "tovik-pet"});
    window->visible = false;
    return window;
  }
};

TEST_F(PetWindowLifecycle, CreatesTheWindowHiddenWithItsSettings) {
  write_settings(R"({"enabled":true})");
  pet_flags(app).ready = true;
  apply_pet_window(app);
  ASSERT_EQ(app.created.size(), 1u);
  const auto& options = app.created[0];
  EXPECT_EQ(options.label, "tovik-pet");
  EXPECT_EQ(options.title, "Tovik");
  EXPECT_EQ(options.url, "http://127.0.0.1:9/app/tovik-pet.html");
  EXPECT_EQ(options.size, (host::Size{124, 184}));
  EXPECT_EQ(options.position, (host::Point{1772, 856}));
  EXPECT_FALSE(options.visible);
  EXPECT_TRUE(options.transparent);
  EXPECT_FALSE(options.decorations);
  EXPECT_FALSE(options.shadow);
  EXPECT_TRUE(options.always_on_top);
  EXPECT_TRUE(options.skip_taskbar);
  EXPECT_FALSE(options.resizable);
  EXPECT_FALSE(options.focusable);
  EXPECT_EQ(event_names(), std::vector<std::string>{"pet-changed"});
  EXPECT_EQ(app.events()[0].payload.dump(),
            R"({"enabled":true,"gravity":"taskbar","mode":"jalan","size":"sedang"})");
  // A new window must wait for its page (or the first-show task) again.
  app.runtime.wait_idle();
  EXPECT_TRUE(pet()->visible);
}

TEST_F(PetWindowLifecycle, WithoutAPrimaryMonitorTheDesktopPlacesTheWindow) {
  write_settings(R"({"enabled":true})");
  app.primary.reset();
  apply_pet_window(app);
  ASSERT_EQ(app.created.size(), 1u);
  EXPECT_FALSE(app.created[0].position.has_value());
}

TEST_F(PetWindowLifecycle, ResizesAnExistingWindowAndTellsItsPage) {
  write_settings(R"({"enabled":true})");
  apply_pet_window(app);
  app.runtime.wait_idle();
  app.emitted.clear();
  write_settings(R"({"enabled":true,"size":"besar"})");
  apply_pet_window(app);
  EXPECT_EQ(app.created.size(), 1u);
  EXPECT_EQ(pet()->size, (host::Size{160, 232}));
  EXPECT_EQ(event_names(), (std::vector<std::string>{"pet-settings", "pet-changed"}));
  EXPECT_EQ(app.events()[0].payload["size"], "besar");
}

TEST_F(PetWindowLifecycle, TurningOffDestroysWithoutACloseRequest) {
  write_settings(R"({"enabled":true})");
  apply_pet_window(app);
  app.runtime.wait_idle();
  app.emitted.clear();
  auto window = pet();
  write_settings(R"({"enabled":false})");
  apply_pet_window(app);
  EXPECT_TRUE(window->destroyed);
  auto ops = window->operations();
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "close"), 0);
  EXPECT_EQ(event_names(), std::vector<std::string>{"pet-changed"});
}

TEST_F(PetWindowLifecycle, OffWithoutAWindowOnlyTellsTheMainWindowIfThereIsOne) {
  apply_pet_window(app);
  EXPECT_TRUE(app.created.empty());
  EXPECT_EQ(event_names(), std::vector<std::string>{"pet-changed"});
  app.remove_window("main");
  app.emitted.clear();
  apply_pet_window(app);
  EXPECT_TRUE(app.emitted.empty());
}

TEST_F(PetWindowLifecycle, AFailedBuildLeavesNoWindowAndStillTellsTheMainWindow) {
  write_settings(R"({"enabled":true})");
  app.refuse_windows = true;
  apply_pet_window(app);
  app.runtime.wait_idle();
  EXPECT_EQ(pet(), nullptr);
  EXPECT_TRUE(app.clock->sleeps().empty());  // no first-show task
  EXPECT_EQ(event_names(), std::vector<std::string>{"pet-changed"});
}

TEST_F(PetWindowLifecycle, FirstShowWaitsFourSecondsAndRespectsAFullScreenProgram) {
  write_settings(R"({"enabled":true})");
  pet_flags(app).fullscreen = true;
  apply_pet_window(app);
  app.runtime.wait_idle();
  EXPECT_EQ(app.clock->sleeps(), std::vector<std::chrono::milliseconds>{std::chrono::seconds(4)});
  EXPECT_TRUE(pet_flags(app).ready);
  EXPECT_FALSE(pet()->visible);

  // A window that is gone by then is left alone and the flag stays clear.
  pet_flags(app).ready = false;
  app.remove_window("tovik-pet");
  pet_first_show(app);
  EXPECT_FALSE(pet_flags(app).ready);
}

TEST_F(PetWindowLifecycle, PetReadyShowsUnlessAFullScreenProgramIsInFront) {
  add_hidden_pet();

  pet_flags(app).fullscreen = true;
  pet_ready(app, *pet());
  EXPECT_TRUE(pet_flags(app).ready);
  EXPECT_FALSE(pet()->visible);
  pet_flags(app).fullscreen = false;
  pet_ready(app, *pet());
  EXPECT_TRUE(pet()->visible);
}

TEST_F(PetWindowLifecycle, ReloadNavigatesOnlyToTheWebVersion) {
  write_settings(R"({"enabled":true})");
  apply_pet_window(app);
  reload_pet_page(app);
  EXPECT_EQ(pet()->current_url, "http://127.0.0.1:9/app/tovik-pet.html");
  auto ops = pet()->operations();
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "navigate http://127.0.0.1:9/app/tovik-pet.html"), 1);
  setenv("PELICORVA_APP_URL", "https://[::1/", 1);
  reload_pet_page(app);
  ops = pet()->operations();
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](auto& op) { return op.starts_with("navigate"); }), 1);
}

class FixedProbe : public host::FullscreenProbe {
 public:
  bool foreground_is_fullscreen() override { return full; }
  bool full = false;
};

TEST_F(PetWindowLifecycle, GuardRoundsHideShowAndKeepOnTop) {
  auto window = add_hidden_pet();
  FixedProbe probe;

  struct Round {
    bool full, visible, ready;
    std::vector<std::string> ops;
    bool visible_after;
  };
  const std::vector<Round> rounds = {
      {true, true, true, {"hide"}, false},
      {false, false, true, {"show", "set_always_on_top true"}, true},
      {false, true, true, {"set_always_on_top true"}, true},
      {true, false, true, {}, false},
      {false, false, false, {}, false},
  };
  for (const auto& r : rounds) {
    probe.full = r.full;
    window->visible = r.visible;
    pet_flags(app).ready = r.ready;
    auto before = window->operations().size();
    pet_fullscreen_guard_round(app, &probe);
    auto ops = window->operations();
    EXPECT_EQ(std::vector<std::string>(ops.begin() + before, ops.end()), r.ops);
    EXPECT_EQ(window->visible, r.visible_after);
    EXPECT_EQ(pet_flags(app).fullscreen, r.full);
  }
}

TEST_F(PetWindowLifecycle, GuardSleepsTwoSecondsAndLeavesTheFlagWithoutAWindow) {
  pet_flags(app).fullscreen = true;
  auto probe = std::make_shared<FixedProbe>();
  int rounds = 0;
  app.clock->on_sleep = [&](auto) {
    if (++rounds > 3) throw StopLoop{};
  };
  EXPECT_THROW(pet_fullscreen_guard(app, probe.get()), StopLoop);
  EXPECT_EQ(app.clock->sleeps(), std::vector<std::chrono::milliseconds>(4, std::chrono::seconds(2)));
  EXPECT_TRUE(pet_flags(app).fullscreen);
}

}  // namespace
}  // namespace pelicorva::pet
