#include <gtest/gtest.h>

#include "portal/activity_summary.h"
#include "portal/session_commands.h"
#include "portal/sync_loop.h"
#include "portal_fixtures.h"
#include "support/fake_office_server.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr std::uint32_t at(int h, int m, int s) {
  return static_cast<std::uint32_t>(h * 3600 + m * 60 + s);
}

TEST(ActivityPayload, MergesStretchesAndWritesClockLabels) {
  Day day = empty_day("2026-03-02");
  EXPECT_FALSE(activity_payload(day));
  day.first_seen = at(9, 0, 0);
  day.last_seen = at(10, 0, 0);
  day.apps = {{"Zoom", {"work", 0}}, {"VLC", {"other", 25}}, {"VS Code", {"work", 3575}}};
  day.segments = {{"work", at(9, 0, 0), at(9, 40, 0)},
                  {"other", at(9, 40, 5), at(9, 40, 30)},
                  {"work", at(9, 40, 35), at(10, 0, 0)},
                  {"idle", at(10, 0, 0), at(10, 1, 0)},     // exactly 60 s: kept
                  {"work", at(10, 1, 10), at(10, 1, 50)}};  // a blip: absorbed into idle
  EXPECT_EQ(*activity_payload(day), json::parse(R"({
      "apps":[{"category":"other","name":"VLC","seconds":25},{"category":"work","name":"VS Code","seconds":3575}],
      "date":"2026-03-02","first_seen":"09:00","last_seen":"10:00",
      "timeline":[{"end":"10:00","kind":"work","start":"09:00"},{"end":"10:01","kind":"idle","start":"10:00"}]})"));

  // A blip first stays the first stretch; a backwards segment is no blip.
  day.segments = {{"other", at(8, 15, 10), at(8, 16, 5)},
                  {"work", at(8, 20, 0), at(8, 30, 0)},
                  {"idle", at(8, 40, 0), at(8, 39, 0)}};
  EXPECT_EQ((*activity_payload(day))["timeline"], json::parse(R"([
      {"end":"08:16","kind":"other","start":"08:15"},{"end":"08:30","kind":"work","start":"08:20"},
      {"end":"08:39","kind":"idle","start":"08:40"}])"));
  // A stretch whose start and end labels are equal is left out of the upload.
  day.segments = {{"other", at(8, 15, 10), at(8, 15, 50)}};
  EXPECT_EQ((*activity_payload(day))["timeline"], json::array());
  EXPECT_EQ(clock_label(0), "00:00");
  EXPECT_EQ(clock_label(86'399), "23:59");
  EXPECT_EQ(clock_label(100 * 3600 + 61), "100:01");
}

class ActivitySyncTest : public testing::PortalTest {
 protected:
  void SetUp() override {
    PortalTest::SetUp();
    state = make_state();
    state->locked([&](PortalFields& f) { f.config = Config{server.base(), "tok"}; });
    foreground->path = "/usr/bin/code";
  }
  // Runs the loop until `sleeps` sleeps have passed; `after_sleep` sees each sleep's number.
  void run_loop(int sleeps, std::function<void(int)> after_sleep = {}) {
    int count = 0;
    clock->on_sleep = [&](std::chrono::milliseconds) {
      ++count;
      if (after_sleep) after_sleep(count);
      if (count >= sleeps) throw testing::StopLoop{};
    };
    host::TaskRuntime runtime(clock);
    try {
      sync_loop(state, {foreground, idle}, runtime);
    } catch (testing::StopLoop) {
    }
    clock->on_sleep = nullptr;
  }

  testing::FakeOfficeServer server;
  std::shared_ptr<PortalState> state;
  std::shared_ptr<testing::FakeForeground> foreground = std::make_shared<testing::FakeForeground>();
  std::shared_ptr<testing::FakeIdle> idle = std::make_shared<testing::FakeIdle>();
};

TEST_F(ActivitySyncTest, FirstPassAfterTheSecondSampleThenEveryTwelfth) {
  std::vector<int> uploads_before_sleep;
  run_loop(30, [&](int sleep) {
    uploads_before_sleep.push_back(static_cast<int>(server.requests_to("/api/ingest/activity").size()));
    (void)sleep;
  });
  // Sleep n starts after sample n-1 and its pass: the passes follow samples 2, 14 and 26.
  EXPECT_EQ(uploads_before_sleep[1], 0);   // sleep 2
  EXPECT_EQ(uploads_before_sleep[2], 1);   // sleep 3
  EXPECT_EQ(uploads_before_sleep[13], 1);  // sleep 14
  EXPECT_EQ(uploads_before_sleep[14], 2);  // sleep 15
  EXPECT_EQ(uploads_before_sleep[25], 2);
  EXPECT_EQ(uploads_before_sleep[26], 3);
  for (auto sleep : clock->sleeps()) EXPECT_EQ(sleep, std::chrono::seconds(5));

  auto upload = server.requests_to("/api/ingest/activity").back();
  EXPECT_EQ(upload.header("authorization"), "Bearer tok");
  auto body = json::parse(upload.body);
  EXPECT_EQ(body["apps"], json::parse(R"([{"category":"work","name":"VS Code","seconds":130}])"));
  EXPECT_EQ(body["timeline"], json::parse(R"([{"end":"09:02","kind":"work","start":"09:00"}])"));
  auto f = fields(*state);
  EXPECT_EQ(f.last_sync, "09.02");
  EXPECT_FALSE(f.sync_error);
  // The day file holds the record as the last pass copied it, 26 samples in.
  auto written = parse_day(testing::read_text(data("activity-2026-03-02.json")));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->apps.at("VS Code").seconds, 130u);
}

TEST_F(ActivitySyncTest, KeepsUploadingWhilePausedAndRecordsTheOutcome) {
  state->locked([](PortalFields& f) {
    f.day.first_seen = at(8, 0, 0);
    f.day.last_seen = at(8, 30, 0);
    f.paused = true;
  });
  server.reply("/api/ingest/activity", {500, R"({"error":"Penuh."})"});
  sync_pass(*state);
  EXPECT_EQ(fields(*state).sync_error, "Penuh.");
  EXPECT_FALSE(fields(*state).last_sync);

  server.reply("/api/ingest/activity", {200, "{}"});
  run_loop(15);
  auto f = fields(*state);
  EXPECT_EQ(server.requests_to("/api/ingest/activity").size(), 3u);
  EXPECT_EQ(json::parse(server.requests_to("/api/ingest/activity").back().body)["last_seen"], "08:30");
  EXPECT_EQ(f.last_sync, "09.01");
  EXPECT_FALSE(f.sync_error);
}

TEST_F(ActivitySyncTest, NothingIsSentWithoutAConnectionOrASighting) {
  sync_pass(*state);  // no sample yet today: no upload
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(fs::exists(data("activity-2026-03-02.json")));
  state->locked([](PortalFields& f) {
    f.config.reset();
    f.day.first_seen = f.day.last_seen = 1;
  });
  testing::write_text(data("pending-checkin.json"), "{}");
  sync_pass(*state);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(parse_day(testing::read_text(data("activity-2026-03-02.json")))->first_seen, 1u);
}

TEST_F(ActivitySyncTest, APassDoesNotBringBackADayFileDeletedAfterItsCopy) {
  state->locked([](PortalFields& f) { f.day.first_seen = 1; });
  auto copy = take_sync_copy(*state);
  portal_logout(*state);
  write_day_file(*state, copy);
  EXPECT_FALSE(fs::exists(data("activity-2026-03-02.json")));
  EXPECT_TRUE(std::distance(fs::directory_iterator(folder.path()), {}) == 0);  // no temporary left behind

  // Samples taken after the copy do not stop the write.
  copy = take_sync_copy(*state);
  state->locked([](PortalFields& f) { f.day.last_seen = 9; });
  write_day_file(*state, copy);
  EXPECT_TRUE(fs::exists(data("activity-2026-03-02.json")));
}

TEST_F(ActivitySyncTest, TodaysSummaryFromMemory) {
  state->locked([](PortalFields& f) {
    f.day.first_seen = 100;
    f.day.last_seen = 400;
    f.day.apps = {{"B", {"work", 10}}, {"A", {"other", 10}}, {"Z", {"work", 0}}, {"C", {"misc", 50}}};
    f.day.segments = {{"idle", 100, 160}, {"work", 160, 400}, {"idle", 500, 450}, {"idle", 600, 605}};
    f.sync_error = "Penuh.";
  });
  EXPECT_EQ(activity_today(*state), json::parse(R"({
      "apps":[{"category":"misc","name":"C","seconds":50},{"category":"other","name":"A","seconds":10},
              {"category":"work","name":"B","seconds":10},{"category":"work","name":"Z","seconds":0}],
      "configured":true,"date":"2026-03-02","first_seen":100,"idle_seconds":65,"last_seen":400,
      "last_sync":null,"other_seconds":10,"paused":false,"sync_error":"Penuh.",
      "timeline":[{"end":160,"kind":"idle","start":100},{"end":400,"kind":"work","start":160},
                  {"end":450,"kind":"idle","start":500},{"end":605,"kind":"idle","start":600}],
      "tracking":true,"work_seconds":10})"));
  portal_logout(*state);
  EXPECT_EQ(activity_today(*state), json::parse(R"({"apps":[],"configured":false,"date":"2026-03-02",
      "first_seen":null,"idle_seconds":0,"last_seen":null,"last_sync":null,"other_seconds":0,"paused":false,
      "sync_error":null,"timeline":[],"tracking":true,"work_seconds":0})"));
}

}  // namespace
}  // namespace pelicorva::portal
