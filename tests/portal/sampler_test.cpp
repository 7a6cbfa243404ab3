#include <gtest/gtest.h>

#include "portal/sampler.h"
#include "portal_fixtures.h"

namespace pelicorva::portal {
namespace {

using testing::FakeClock;
using testing::utc_ms;

class SamplerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::use_utc();
    fields.day = empty_day("2026-03-02");
    fields.config = Config{"http://127.0.0.1:1", "t"};
    foreground->path = "/usr/bin/code";
  }
  // One sample at that time of 2026-03-02.
  void sample_at(int hour, int minute, int second) {
    clock.set_now(utc_ms(2026, 3, 2, hour, minute, second));
    sample_foreground(fields, probes, clock);
  }

  PortalFields fields;
  FakeClock clock{utc_ms(2026, 3, 2, 9, 0, 0)};
  std::shared_ptr<testing::FakeForeground> foreground = std::make_shared<testing::FakeForeground>();
  std::shared_ptr<testing::FakeIdle> idle = std::make_shared<testing::FakeIdle>();
  DesktopProbes probes{foreground, idle};
};

TEST_F(SamplerTest, FirstSampleAfterMidnightStartsAtZero) {
  sample_at(0, 0, 3);
  EXPECT_EQ(fields.day.segments, (std::vector<Segment>{{"work", 0, 3}}));
  EXPECT_EQ(fields.day.first_seen, 3u);
  EXPECT_EQ(fields.day.last_seen, 3u);
  EXPECT_EQ(fields.day.apps.at("VS Code"), (AppTime{"work", 5}));
}

TEST_F(SamplerTest, TimelineJoinsWithinFifteenSecondsAndFollowsAClockSetBack) {
  const std::uint32_t nine = 9 * 3600;
  sample_at(9, 0, 0);
  sample_at(9, 0, 15);  // 15 s: same stretch
  EXPECT_EQ(fields.day.segments, (std::vector<Segment>{{"work", nine - 5, nine + 15}}));
  sample_at(9, 0, 31);  // 16 s: a new stretch starting 5 s before the sample
  EXPECT_EQ(fields.day.segments.back(), (Segment{"work", nine + 26, nine + 31}));
  sample_at(9, 0, 31);  // same second: unchanged
  EXPECT_EQ(fields.day.segments.back(), (Segment{"work", nine + 26, nine + 31}));
  sample_at(9, 0, 20);  // clock set back: the end follows it
  EXPECT_EQ(fields.day.segments.size(), 2u);
  EXPECT_EQ(fields.day.segments.back(), (Segment{"work", nine + 26, nine + 20}));
  EXPECT_EQ(fields.day.first_seen, nine);
  EXPECT_EQ(fields.day.last_seen, nine + 20);
  EXPECT_EQ(fields.day.apps.at("VS Code").seconds, 25u);  // 5 s per sample, whatever the gap
}

TEST_F(SamplerTest, NamesProgramsByTheTableAndCategoriesByTheKey) {
  struct Case {
    const char* path;
    const char* name;
    const char* category;
  };
  for (auto [path, name, category] : {
           Case{"/opt/x/Teams.exe", "Microsoft Teams", "work"},
           Case{"/opt/x/ms-teams.exe", "Microsoft Teams", "work"},
           Case{"/opt/x/whatsapp.exe", "WhatsApp", "other"},
           Case{"/opt/x/whatsapp.root.exe", "WhatsApp", "other"},
           Case{"/opt/x/MyTool.exe", "MyTool", "work"},
           Case{"/opt/x/mytool.exe", "mytool", "work"},
           Case{"/usr/bin/firefox-esr", "firefox-esr", "work"},
           Case{"/usr/bin/vlc", "VLC", "other"},
           Case{"/usr/bin/pelicorva-home", "Pelicorva Portal", "work"},
           Case{"/opt/ÉDITEUR.bin", "ÉDITEUR", "work"},
       }) {
    fields.day = empty_day("2026-03-02");
    foreground->path = path;
    sample_at(10, 0, 0);
    ASSERT_EQ(fields.day.apps.size(), 1u) << path;
    EXPECT_EQ(fields.day.apps.begin()->first, name) << path;
    EXPECT_EQ(fields.day.apps.begin()->second, (AppTime{category, 5})) << path;
    EXPECT_EQ(fields.day.segments.back().kind, category) << path;
  }
  // Two names that share a display name add to one entry.
  fields.day = empty_day("2026-03-02");
  for (const char* path : {"/a/Teams.exe", "/a/ms-teams.exe"}) {
    foreground->path = path;
    sample_at(10, 0, 0);
  }
  EXPECT_EQ(fields.day.apps.at("Microsoft Teams").seconds, 10u);
}

TEST_F(SamplerTest, AnExistingEntryKeepsItsCategory) {
  fields.day.apps["VLC"] = {"work", 0};
  foreground->path = "/usr/bin/vlc";
  sample_at(10, 0, 0);
  EXPECT_EQ(fields.day.apps.at("VLC"), (AppTime{"work", 5}));
  EXPECT_EQ(fields.day.segments.back().kind, "other");
}

TEST_F(SamplerTest, IdleAfterTwoMinutesAndOnTheLockScreen) {
  struct Case {
    const char* path;
    std::uint32_t now;
    std::uint32_t last_input;
    const char* kind;
  };
  for (auto [path, now, last_input, kind] : {
           Case{"/usr/bin/code", 200'000, 80'000, "idle"},              // 120,000 ms
           Case{"/usr/bin/code", 200'000, 80'001, "work"},              // 119,999 ms
           Case{"/usr/bin/code", 5'000, 0xFFFF'FFFFu - 9'999, "work"},  // tick wrapped: 15 s
           Case{"/usr/bin/code", 200'000, 0xFFFF'0000u, "idle"},        // tick wrapped: long ago
           Case{"/x/LockApp.exe", 1'000, 1'000, "idle"},                // lock screen, input a moment ago
           Case{"/usr/libexec/lockapp", 1'000, 1'000, "idle"},
       }) {
    fields.day = empty_day("2026-03-02");
    foreground->path = path;
    idle->ticks = host::InputTicks{now, last_input};
    sample_at(10, 0, 0);
    EXPECT_EQ(fields.day.segments.back().kind, kind) << path << " " << now << " " << last_input;
    EXPECT_EQ(fields.day.apps.empty(), std::string(kind) == "idle") << path;
  }
}

TEST_F(SamplerTest, UnknownProgramOrInputCountsAsWorkWithoutCredit) {
  foreground->path.reset();
  idle->ticks.reset();  // the desktop cannot tell the last input: recent
  sample_at(10, 0, 0);
  EXPECT_TRUE(fields.day.apps.empty());
  EXPECT_EQ(fields.day.segments, (std::vector<Segment>{{"work", 36'000 - 5, 36'000}}));
  DesktopProbes none;
  sample_foreground(fields, none, clock);
  EXPECT_EQ(fields.day.segments.size(), 1u);
}

TEST_F(SamplerTest, PausedOrDisconnectedRecordsNothingButStillRollsOverAtMidnight) {
  sample_at(23, 59, 55);
  fields.paused = true;
  sample_at(23, 59, 59);
  EXPECT_EQ(fields.day.last_seen, 86'395u);
  clock.set_now(utc_ms(2026, 3, 3, 0, 0, 4));
  sample_foreground(fields, probes, clock);
  EXPECT_EQ(fields.day, empty_day("2026-03-03"));
  fields.paused = false;
  fields.config.reset();
  sample_foreground(fields, probes, clock);
  EXPECT_EQ(fields.day, empty_day("2026-03-03"));
  fields.config = Config{"x", "y"};
  sample_foreground(fields, probes, clock);
  EXPECT_EQ(fields.day.segments, (std::vector<Segment>{{"work", 0, 4}}));
}

}  // namespace
}  // namespace pelicorva::portal
