// The update loop's schedule, presence wait and announcements, with a fake clock and a fake release host.
#include <gtest/gtest.h>

#include "main/update_loop.h"
#include "support/fake_app.h"
#include "support/update_release.h"

namespace pelicorva::shell {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::FakeApp;
using testing::StopLoop;

// Returns whatever idle time the test sets; an empty optional is an idle time that cannot be read.
class FakeIdle : public host::InputIdleClock {
 public:
  std::optional<std::uint32_t> idle_ms() override { return idle; }
  std::optional<std::uint32_t> idle = 0;
};

// A window whose visibility and minimized queries fail.
class MuteWindow : public testing::FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  std::optional<bool> is_visible() const override { return std::nullopt; }
  std::optional<bool> is_minimized() const override { return std::nullopt; }
};

// Expected sleep lists are built with repeat(), `times` copies of one duration, and concat(),
// which joins lists in order.
std::vector<milliseconds> repeat(milliseconds each, int times) {
  return std::vector<milliseconds>(static_cast<std::size_t>(times), each);
}
std::vector<milliseconds> concat(std::initializer_list<std::vector<milliseconds>> parts) {
  std::vector<milliseconds> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// `main` keeps FakeWindow's defaults, visible and not minimized, and the idle clock starts at 0,
// so the employee counts as present until a test changes one of these.
class PresenceWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = app.add_window({.label = "main", .url = "https://portal.pelicorva.id/app/"});
  }
  // Runs one presence wait and counts the sleeps the fake clock recorded during it.
  std::size_t waits(host::InputIdleClock* clock) {
    wait_until_away(app, clock);
    return app.clock->sleeps().size();
  }
  FakeApp app;
  FakeIdle idle;
  std::shared_ptr<testing::FakeWindow> main;
};

TEST_F(PresenceWaitTest, InputWithinTwoMinutesKeepsWaiting) {
  // 119,999 ms is one below the two-minute mark; the hook moves it to 120,000 after the first
  // sleep, so the wait ends after exactly one 30 s step.
  idle.idle = 119'999;
  app.clock->on_sleep = [&](auto) { idle.idle = 120'000; };
  EXPECT_EQ(waits(&idle), 1u);
  EXPECT_EQ(app.clock->sleeps(), repeat(seconds(30), 1));
}

TEST_F(PresenceWaitTest, EndsAtOnceWhenTheEmployeeIsNotAtMain) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // Each case must end the wait before any sleep; the hook fails the test with the case's name if
  // one happens.
  for (const auto& [what, arrange] : std::vector<Case>{
           {"idle 120,000 ms", [&] { idle.idle = 120'000; }},
           {"idle past the tick count's wrap", [&] { idle.idle = 4'000'000'000u; }},
           {"hidden", [&] { main->visible = false; }},
           {"minimized", [&] { main->minimized = true; }},
           {"no window main", [&] { app.remove_window("main"); }},
       }) {
    // SetUp() puts a fresh visible `main` back, undoing the previous case's hidden, minimized or
    // removed window, and idle is reset by hand.
    SetUp();
    idle.idle = 0;
    app.clock->on_sleep = [&, what = what](auto) { FAIL() << what; };
    arrange();
    wait_until_away(app, &idle);
  }
}

TEST_F(PresenceWaitTest, AnEmployeeWhoKeepsWorkingDelaysByAtMost480Waits) {
  // With idle always 0 the wait gives up after 480 steps of 30 s, that is 14,400 s or four hours.
  EXPECT_EQ(waits(&idle), 480u);
}

TEST_F(PresenceWaitTest, QueriesThatFailCountAsPresent) {
  app.remove_window("main");
  auto mute = std::make_shared<MuteWindow>(host::WindowOptions{.label = "main"});
  // Inserted into the map directly because add_window() would build a plain FakeWindow.
  app.windows["main"] = mute;
  EXPECT_EQ(waits(&idle), 480u) << "a failed window query counts as visible and not minimized";

  // A fresh app keeps the first wait's sleeps out of the count; an unreadable idle time and a null
  // clock both give the full 480 steps.
  FakeApp fresh;
  fresh.add_window({.label = "main"});
  FakeIdle unknown;
  unknown.idle.reset();
  wait_until_away(fresh, &unknown);
  EXPECT_EQ(fresh.clock->sleeps().size(), 480u) << "an idle time that cannot be read counts as present";
  FakeApp no_clock;
  no_clock.add_window({.label = "main"});
  wait_until_away(no_clock, nullptr);
  EXPECT_EQ(no_clock.clock->sleeps().size(), 480u) << "no idle clock at all";
}

class UpdateLoopTest : public ::testing::Test, public testing::FakeRelease {
 protected:
  void SetUp() override {
    main = app.add_window({.label = "main", .url = "https://portal.pelicorva.id/app/"});
    marker = keys_dir / "installer-ran";
  }

  // Runs the loop until it ends the process, restarts it, or `after_sleep` stops it; returns how it ended.
  std::string run(std::function<void(int)> after_sleep = {}) {
    // Counts sleeps so after_sleep learns which one just ended and can change the release, change
    // the idle time or throw StopLoop.
    int count = 0;
    app.clock->on_sleep = [&](auto) {
      if (after_sleep) after_sleep(++count);
    };
    // The deleter does nothing, so the loop can share the fixture-owned idle clock without
    // deleting a member.
    auto idle_clock = std::shared_ptr<host::InputIdleClock>(&idle, [](auto*) {});
    // FakeApp's exit() and restart() throw, so the loop's ending calls unwind to here, as does
    // StopLoop from the hook; "returned" means the loop ended on its own.
    try {
      update_loop(app, idle_clock,
                  [this](const host::AppContext&) { return updater::Updater::create(config()); });
    } catch (StopLoop) {
      return "stopped";
    } catch (FakeApp::ExitRequested& exit) {
      return "exit " + std::to_string(exit.status);
    } catch (FakeApp::RestartRequested) {
      return "restart";
    }
    return "returned";
  }
  std::vector<std::string> event_texts() const {
    std::vector<std::string> out;
    // Each entry is the event name, a space and the compact JSON of its payload.
    for (const auto& e : app.events()) out.push_back(e.name + " " + e.payload.dump());
    return out;
  }
  long package_requests(const std::string& version) const {
    auto requests = host.requests();
    // Counts requests for this version's package path, one per download.
    return std::count(requests.begin(), requests.end(), "/" + package_name(version));
  }

  FakeApp app;
  FakeIdle idle;
  std::shared_ptr<testing::FakeWindow> main;
  std::filesystem::path marker;
};

TEST_F(UpdateLoopTest, AnUpdateFoundAtStartIsInstalledEvenWhileTheEmployeeWorks) {
  publish("0.4.7", recording_installer(marker));
  EXPECT_EQ(run(), "exit 0");
  // The first cycle sleeps 15 s and then 3 s with no presence wait, although idle stays 0; the
  // single "installing" event comes before the installer runs.
  EXPECT_EQ(app.clock->sleeps(), (std::vector<milliseconds>{seconds(15), seconds(3)}));
  EXPECT_EQ(event_texts(),
            std::vector<std::string>{R"(desktop-update {"stage":"installing","version":"0.4.7"})"});
  auto self = std::filesystem::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(testing::wait_for_marker(marker), "--passive\n--restart\n" + self + "\n");
}

TEST_F(UpdateLoopTest, ChecksHourlyAndSaysNothingWhenNothingIsOffered) {
  publish("0.4.6", recording_installer(marker));
  // Sleeps go 15 s, check, 3,600 s, check, 3,600 s, and the third sleep stops the loop, so the
  // manifest is fetched twice and 0.4.6, not newer, raises no event.
  EXPECT_EQ(run([](int sleeps) {
              if (sleeps == 3) throw StopLoop{};
            }),
            "stopped");
  EXPECT_EQ(app.clock->sleeps(), (std::vector<milliseconds>{seconds(15), seconds(3600), seconds(3600)}));
  EXPECT_TRUE(app.events().empty());
  EXPECT_EQ(host.requests(), (std::vector<std::string>{"/update.json", "/update.json"}));

  // Without the manifest each check fails; the loop goes on sleeping and still emits nothing.
  std::filesystem::remove(host.root() / "update.json");
  EXPECT_EQ(run([](int sleeps) {
              if (sleeps == 2) throw StopLoop{};
            }),
            "stopped");
  EXPECT_TRUE(app.events().empty()) << "a failing check is not reported";
}

TEST_F(UpdateLoopTest, APackageThatDoesNotVerifyIsNeitherAnnouncedNorStartedAndIsFetchedAgainNextCycle) {
  // Signed with other_key, the package is downloaded in each of the two cycles, fails verification
  // and is never announced.
  publish("0.4.7", recording_installer(marker), other_key);
  EXPECT_EQ(run([](int sleeps) {
              if (sleeps == 3) throw StopLoop{};
            }),
            "stopped");
  EXPECT_EQ(app.clock->sleeps(), (std::vector<milliseconds>{seconds(15), seconds(3600), seconds(3600)}));
  EXPECT_TRUE(app.events().empty());
  EXPECT_EQ(package_requests("0.4.7"), 2);

  publish("0.4.7", recording_installer(marker));
  // A correct manifest and signature with changed package bytes are refused in the same way, and
  // the installer never runs.
  host.put(package_name("0.4.7"), recording_installer(marker) + "# changed\n");
  EXPECT_EQ(run([](int sleeps) {
              if (sleeps == 2) throw StopLoop{};
            }),
            "stopped");
  EXPECT_TRUE(app.events().empty());
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UpdateLoopTest, ALaterCycleWaitsUntilTheEmployeeIsAway) {
  publish("0.4.6", "nothing new");
  idle.idle = 119'999;
  // Trace: 15 s, check finds 0.4.6, 3,600 s and 0.4.7 appears, check offers it, idle 119,999 means
  // present so two 30 s steps, idle rises to 120,000 after the second, the next look finds the
  // employee away, then 3 s and the install ends the process.
  auto outcome = run([&](int sleeps) {
    if (sleeps == 2) publish("0.4.7", recording_installer(marker));  // released during the first hour
    if (sleeps == 4) idle.idle = 120'000;                            // the employee left during the 2nd wait
  });
  EXPECT_EQ(outcome, "exit 0");
  EXPECT_EQ(app.clock->sleeps(),
            (std::vector<milliseconds>{seconds(15), seconds(3600), seconds(30), seconds(30), seconds(3)}));
  EXPECT_FALSE(testing::wait_for_marker(marker).empty());
}

TEST_F(UpdateLoopTest, ALaterCycleInstallsAfterThe480thWait) {
  publish("0.4.6", "nothing new");
  // Idle stays 0, so after 480 steps of 30 s the second cycle installs anyway.
  auto outcome = run([&](int sleeps) {
    if (sleeps == 2) publish("0.4.7", recording_installer(marker));
  });
  EXPECT_EQ(outcome, "exit 0");
  EXPECT_EQ(app.clock->sleeps(),
            concat({{seconds(15), seconds(3600)}, repeat(seconds(30), 480), {seconds(3)}}));
  EXPECT_FALSE(testing::wait_for_marker(marker).empty()) << "the installer was started";
}

TEST_F(UpdateLoopTest, AFailedInstallIsReportedAndTheNextCycleDownloadsAgainAndWaitsForTheEmployee) {
  // Signed and verified, but not something the system can start.
  publish("0.4.7", "plain data, not a program");
  auto outcome = run([&](int sleeps) {
    if (sleeps == 2) {
      // After the second sleep, the 3 s one, only the "installing" event exists; the failure is
      // reported after it.
      EXPECT_EQ(app.events().size(), 1u);
    }
    if (sleeps == 5) throw StopLoop{};
  });
  EXPECT_EQ(outcome, "stopped");
  auto events = app.events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0].payload.dump(), R"({"stage":"installing","version":"0.4.7"})");
  EXPECT_EQ(events[1].name, "desktop-update");
  ASSERT_TRUE(events[1].payload.is_object());
  EXPECT_EQ(events[1].payload.size(), 3u);
  EXPECT_EQ(events[1].payload["stage"], "failed");
  EXPECT_EQ(events[1].payload["version"], "0.4.7");
  EXPECT_NE(events[1].payload["message"].get<std::string>(), "");
  // The payload's object keeps its keys sorted, so "message" comes before "stage" and "version".
  EXPECT_TRUE(events[1].payload.dump().starts_with(R"({"message":)")) << "keys in byte order";
  // 15 s, 3 s, install fails, 3,600 s, then the second cycle downloads again and waits 30 s steps.
  EXPECT_EQ(app.clock->sleeps(),
            (std::vector<milliseconds>{seconds(15), seconds(3), seconds(3600), seconds(30), seconds(30)}));
  // The failed install's package is not reused: the second cycle downloads it again.
  EXPECT_EQ(package_requests("0.4.7"), 2);
}

TEST_F(UpdateLoopTest, ANotReadyUpdaterMeansNoCheckThisHour) {
  int count = 0;
  app.clock->on_sleep = [&](auto) {
    if (++count == 3) throw StopLoop{};
  };
  try {
    // The factory fails, so each hour passes without a request to the host; no idle clock is
    // given.
    update_loop(app, nullptr, [](const host::AppContext&) -> Result<updater::Updater> { return fail("no"); });
  } catch (StopLoop) {
  }
  EXPECT_EQ(app.clock->sleeps(), (std::vector<milliseconds>{seconds(15), seconds(3600), seconds(3600)}));
  EXPECT_TRUE(host.requests().empty());
}

}  // namespace
}  // namespace pelicorva::shell
