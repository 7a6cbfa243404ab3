#include <gtest/gtest.h>

#include <thread>

#include "portal/checkin.h"
#include "portal/sync_loop.h"
#include "portal_fixtures.h"
#include "support/fake_office_server.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;
using Reply = testing::FakeOfficeServer::Reply;
namespace fs = std::filesystem;

TEST(CheckinTimestamp, FractionOnlyWhenNonZeroAndOffsetNeverZ) {
  struct Case {
    std::int64_t nanosecond;
    long offset;
    const char* text;
  };
  for (auto [nanosecond, offset, text] : {
           Case{0, 7 * 3600, "2026-03-02T07:45:09+07:00"},
           Case{120'000'000, 7 * 3600, "2026-03-02T07:45:09.120+07:00"},
           Case{123'456'000, 0, "2026-03-02T07:45:09.123456+00:00"},
           Case{1'500, -(3 * 3600 + 1800), "2026-03-02T07:45:09.000001500-03:30"},
           Case{5, 5 * 3600 + 2700, "2026-03-02T07:45:09.000000005+05:45"},
       }) {
    LocalTime time{2026, 3, 2, 7, 45, 9, nanosecond, offset};
    EXPECT_EQ(rfc3339(time), text);
  }
}

class CheckinTest : public testing::PortalTest {
 protected:
  void SetUp() override {
    PortalTest::SetUp();
    clock->set_now(testing::utc_ms(2026, 3, 2, 7, 45, 9) + 120);
    state = make_state();
    state->locked([&](PortalFields& f) { f.config = Config{server.base(), "tok"}; });
  }
  std::optional<json> queued() {
    if (!fs::exists(data("pending-checkin.json"))) return std::nullopt;
    return json::parse(testing::read_text(data("pending-checkin.json")));
  }

  testing::FakeOfficeServer server;
  std::shared_ptr<PortalState> state;
};

TEST_F(CheckinTest, SendsThePayloadWithOptionalPartsAsThePageGaveThem) {
  EXPECT_EQ(submit_checkin(*state, "senang", std::string(""), std::string("  hai  "), std::string("")),
            json({{"configured", true}, {"sent", true}}));
  EXPECT_EQ(server.requests().back().body,
            R"({"face_verified":true,"mood":"senang","note":"  hai  ","selfie_jpeg_base64":"",)"
            R"("timestamp":"2026-03-02T07:45:09.120+00:00","word":""})");
  EXPECT_EQ(server.requests().back().target, "/api/ingest/checkins");
  EXPECT_EQ(server.requests().back().header("authorization"), "Bearer tok");

  ASSERT_TRUE(submit_checkin(*state, "lelah", std::nullopt, std::string(" \u3000 "), std::nullopt)["sent"]);
  EXPECT_EQ(server.requests().back().body,
            R"({"face_verified":false,"mood":"lelah","note":null,"selfie_jpeg_base64":null,)"
            R"("timestamp":"2026-03-02T07:45:09.120+00:00","word":null})");
}

TEST_F(CheckinTest, QueuesEveryFailureAndASuccessEmptiesTheQueue) {
  struct Case {
    Reply reply;
    const char* error;
  };
  for (auto [reply, error] : {
           Case{{.drop = true}, "Server kantor tidak bisa dihubungi."},
           Case{{401, "{}"}, "Token ditolak server. Periksa lagi tokennya."},
           Case{{422, R"({"error":{"message":"Mood kosong."}})"}, "Mood kosong."},
       }) {
    server.reply_to_all(reply);
    clock->advance(std::chrono::seconds(1));
    auto answer = submit_checkin(*state, "senang", std::string(error), std::nullopt, std::nullopt);
    EXPECT_EQ(answer, json({{"configured", true}, {"error", error}, {"queued", true}, {"sent", false}}));
    // The file holds exactly what was sent, and the latest failure replaced the earlier one.
    ASSERT_TRUE(queued()) << error;
    EXPECT_EQ((*queued())["word"], error);
    if (!server.requests().empty())
      EXPECT_EQ(testing::read_text(data("pending-checkin.json")), server.requests().back().body);
    EXPECT_EQ(testing::file_mode(data("pending-checkin.json")), 0600u);
  }
  server.reply_to_all({200, "{}"});
  EXPECT_EQ(submit_checkin(*state, "senang", std::nullopt, std::nullopt, std::nullopt)["sent"], true);
  EXPECT_FALSE(queued());
}

TEST_F(CheckinTest, WithoutAConnectionOrAWritableFolder) {
  state->locked([&](PortalFields& f) { f.config.reset(); });
  EXPECT_EQ(submit_checkin(*state, "senang", std::nullopt, std::nullopt, std::nullopt),
            json({{"configured", false}, {"sent", false}}));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(queued());

  state->locked([&](PortalFields& f) {
    f.config = Config{server.base(), "tok"};
    f.data_dir = folder.path() / "missing";
  });
  server.reply_to_all({500, "{}"});
  EXPECT_EQ(submit_checkin(*state, "senang", std::nullopt, std::nullopt, std::nullopt)["queued"], true);
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

TEST_F(CheckinTest, TheSyncPassResendsAndDeletesOnlyWhatItSent) {
  server.reply_to_all({.drop = true});
  (void)submit_checkin(*state, "senang", std::nullopt, std::nullopt, std::nullopt);
  std::string first = testing::read_text(data("pending-checkin.json"));

  // A failed resend keeps the file.
  resend_checkin(*state, take_sync_copy(*state));
  EXPECT_EQ(testing::read_text(data("pending-checkin.json")), first);

  // A check-in queued while the resend is on its way survives the resend's success.
  server.reply_to_all({200, "{}", std::chrono::milliseconds(300)});
  std::size_t seen = server.requests().size();
  std::thread pass([&] { resend_checkin(*state, take_sync_copy(*state)); });
  ASSERT_TRUE(server.wait_for_requests(seen + 1, std::chrono::seconds(5)));
  EXPECT_EQ(server.requests().back().body, first);
  state->with_checkin_file([&] { testing::write_text(data("pending-checkin.json"), R"({"mood":"baru"})"); });
  pass.join();
  EXPECT_EQ(testing::read_text(data("pending-checkin.json")), R"({"mood":"baru"})");

  // An unchanged file is deleted after the server took it; a file that is not JSON is left alone.
  server.reply_to_all({200, "{}"});
  resend_checkin(*state, take_sync_copy(*state));
  EXPECT_FALSE(queued());
  testing::write_text(data("pending-checkin.json"), "{not json");
  seen = server.requests().size();
  resend_checkin(*state, take_sync_copy(*state));
  EXPECT_EQ(server.requests().size(), seen);
  EXPECT_TRUE(fs::exists(data("pending-checkin.json")));
}

}  // namespace
}  // namespace pelicorva::portal
