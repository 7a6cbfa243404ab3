#include <gtest/gtest.h>

#include <chrono>

#include "portal/data_commands.h"
#include "portal/portal_request.h"
#include "portal_fixtures.h"
#include "support/fake_office_server.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;
using Reply = testing::FakeOfficeServer::Reply;

class OfficeRequestTest : public testing::PortalTest {
 protected:
  void SetUp() override {
    PortalTest::SetUp();
    state = make_state();
    state->locked([&](PortalFields& f) { f.config = connection(); });
  }
  Config connection() const { return {server.base(), "tok-1"}; }
  std::string failure_of(Result<json> outcome) {
    return outcome ? "(success) " + outcome->dump() : outcome.error();
  }

  testing::FakeOfficeServer server;
  std::shared_ptr<PortalState> state;
};

TEST_F(OfficeRequestTest, SendsTheBearerTokenAndAnswersWithTheReply) {
  server.reply("/api/ingest/me", {200, R"({"name":"Ana"})"});
  auto me = portal_request(connection(), "GET", "/me", std::nullopt);
  ASSERT_TRUE(me);
  EXPECT_EQ(*me, json({{"name", "Ana"}}));
  auto sent = server.requests().at(0);
  EXPECT_EQ(sent.method, "GET");
  EXPECT_EQ(sent.target, "/api/ingest/me");
  EXPECT_EQ(sent.header("authorization"), "Bearer tok-1");
  EXPECT_FALSE(sent.header("content-type"));
  EXPECT_EQ(sent.body, "");
}

TEST_F(OfficeRequestTest, WordsEveryOutcomeAsThePortalDoes) {
  struct Case {
    int status;
    const char* body;
    const char* outcome;  // the failure text, or "(success) " and the reply
  };
  for (auto [status, body, outcome] : {
           Case{200, "", "(success) null"},
           Case{204, "", "(success) null"},
           Case{200, "<html>hi</html>", "(success) null"},
           Case{201, R"([1,"x"])", R"((success) [1,"x"])"},
           Case{401, R"({"error":{"message":"X"}})", "Token ditolak server. Periksa lagi tokennya."},
           Case{422, R"({"error":{"message":"X"}})", "X"},
           Case{422, R"({"error":"Y"})", "Y"},
           Case{422, R"({"message":"Z"})", "Z"},
           Case{422, R"({"error":{"code":7},"message":"Z"})",
                "Server menolak permintaan (422 Unprocessable Entity)."},
           Case{422, R"({"error":null,"message":"Z"})",
                "Server menolak permintaan (422 Unprocessable Entity)."},
           Case{422, R"({"error":{"message":5}})", "Server menolak permintaan (422 Unprocessable Entity)."},
           Case{422, R"({"error":""})", ""},
           Case{404, "{}", "Server menolak permintaan (404 Not Found)."},
           Case{500, "oops", "Server menolak permintaan (500 Internal Server Error)."},
           Case{599, "{}", "Server menolak permintaan (599 <unknown status code>)."},
           Case{302, "{}", "Server menolak permintaan (302 Found)."},
       }) {
    server.reply_to_all({status, body});
    EXPECT_EQ(failure_of(portal_request(connection(), "GET", "/x", std::nullopt)), outcome)
        << status << " " << body;
  }
}

TEST_F(OfficeRequestTest, NoReplyIsUnreachable) {
  const std::string unreachable = "Server kantor tidak bisa dihubungi.";
  server.reply_to_all({.drop = true});
  EXPECT_EQ(failure_of(portal_request(connection(), "GET", "/x", std::nullopt)), unreachable);
  std::size_t seen = server.requests().size();
  for (const char* base : {"not an address", "ftp://127.0.0.1", "http://", "http://127.0.0.1:1"})
    EXPECT_EQ(failure_of(portal_request({base, "t"}, "GET", "/x", std::nullopt)), unreachable) << base;
  // A token that cannot stand in a header is never sent.
  EXPECT_EQ(failure_of(portal_request({server.base(), "a\r\nX-Evil: 1"}, "GET", "/x", std::nullopt)),
            unreachable);
  EXPECT_EQ(server.requests().size(), seen);
}

TEST_F(OfficeRequestTest, GivesUpAfterTwelveSeconds) {
  server.reply_to_all({.delay = std::chrono::seconds(20)});
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(failure_of(portal_request(connection(), "GET", "/slow", std::nullopt)),
            "Server kantor tidak bisa dihubungi.");
  auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_GE(waited, std::chrono::milliseconds(11'500));
  EXPECT_LT(waited, std::chrono::seconds(16));
}

TEST_F(OfficeRequestTest, PortalApiChecksConnectionThenPathThenMethod) {
  struct Case {
    const char* method;
    const char* path;
    const char* text;
  };
  const char* bad_path = "Alamat permintaan tidak valid.";
  const char* bad_method = "Jenis permintaan tidak dikenal.";
  for (auto [method, path, text] : {
           Case{"GET", "", bad_path},
           Case{"GET", "api/news", bad_path},
           Case{"GET", "/a/../b", bad_path},
           Case{"GET", "/a..b", bad_path},
           Case{"GET", "/a\\b", bad_path},
           Case{"GET", "/a b", bad_path},
           Case{"GET", "/a\tb", bad_path},
           Case{"GET", "/a\nb", bad_path},
           Case{"GET", "/a\u00a0b", bad_path},
           Case{"GET", "/a\u0085b", bad_path},
           Case{"GET", "/a\u3000b", bad_path},
           Case{"GET", "/a\x07", bad_path},
           Case{"BREW", "/a b", bad_path},
           Case{" GET", "/news", bad_method},
           Case{"HEAD", "/news", bad_method},
           Case{"OPTIONS", "/news", bad_method},
           Case{"gEt ", "/news", bad_method},
       }) {
    EXPECT_EQ(failure_of(portal_api(*state, method, path, std::nullopt)), text) << method << " " << path;
  }
  EXPECT_TRUE(server.requests().empty());

  state->locked([](PortalFields& f) { f.config.reset(); });
  EXPECT_EQ(failure_of(portal_api(*state, "BREW", "bad", std::nullopt)),
            "Belum tersambung ke server kantor.");
  EXPECT_EQ(unknown_method_error(), "Jenis permintaan tidak dikenal.");
}

TEST_F(OfficeRequestTest, PortalApiSendsPathsMethodsAndBodies) {
  struct Case {
    const char* method;
    std::optional<json> body;
    const char* sent_method;
    const char* sent_body;
    bool typed;  // sent with the JSON content type
  };
  for (auto [method, body, sent_method, sent_body, typed] : {
           Case{"POST", std::nullopt, "POST", "{}", true},
           Case{"post", json(nullptr), "POST", "{}", true},
           Case{"DELETE", std::nullopt, "DELETE", "", false},
           Case{"patch", json::object({{"b", 1}, {"a", 2}}), "PATCH", R"({"a":2,"b":1})", true},
           Case{"GET", json::object({{"a", 1}}), "GET", R"({"a":1})", true},
           Case{"PUT", json::array({"é", 1.5}), "PUT", R"(["é",1.5])", true},
       }) {
    ASSERT_TRUE(portal_api(*state, method, "/news?limit=5&page=2", body)) << method;
    auto sent = server.requests().back();
    EXPECT_EQ(sent.method, sent_method);
    EXPECT_EQ(sent.target, "/api/ingest/news?limit=5&page=2");
    EXPECT_EQ(sent.body, sent_body) << method;
    EXPECT_EQ(sent.header("content-type") == "application/json", typed) << method;
  }
  ASSERT_TRUE(portal_api(*state, "GET", "/people/Müller?q=%20", std::nullopt));
  EXPECT_EQ(server.requests().back().target, "/api/ingest/people/M%C3%BCller?q=%20");
}

TEST_F(OfficeRequestTest, DataCommandsUseTheirPaths) {
  server.reply("/api/ingest/hub", {200, R"({"hub":1})"});
  server.reply("/api/ingest/programs", {200, R"({"items":[]})"});
  EXPECT_EQ(*hub_summary(*state), json({{"hub", 1}}));
  EXPECT_EQ(*list_programs(*state), json({{"items", json::array()}}));

  ASSERT_TRUE(submit_program_update(*state, "p-1", -3, std::string("   "), {json(1), json("m")}));
  auto sent = server.requests().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/api/ingest/programs/p-1/updates");
  EXPECT_EQ(sent.body, R"({"milestones":[1,"m"],"note":null,"progress":-3})");
  ASSERT_TRUE(submit_program_update(*state, "a/../../me", 5, std::string(" done "), {}));
  sent = server.requests().back();
  EXPECT_EQ(sent.target, "/api/ingest/programs/a%2F%2E%2E%2F%2E%2E%2Fme/updates");
  EXPECT_EQ(sent.body, R"({"milestones":[],"note":" done ","progress":5})");

  state->locked([](PortalFields& f) { f.config.reset(); });
  for (auto outcome :
       {hub_summary(*state), list_programs(*state), submit_program_update(*state, "x", 1, {}, {})})
    EXPECT_EQ(failure_of(outcome), "Belum tersambung ke server kantor.");
}

TEST_F(OfficeRequestTest, PortalStatusNeverFails) {
  server.reply("/api/ingest/me", {200, R"({"id":"e1"})"});
  EXPECT_EQ(portal_status(*state), json({{"configured", true}, {"connected", true}, {"me", {{"id", "e1"}}}}));
  server.reply("/api/ingest/me", {200, ""});
  EXPECT_EQ(portal_status(*state), json({{"configured", true}, {"connected", true}, {"me", nullptr}}));
  server.reply("/api/ingest/me", {401, "{}"});
  EXPECT_EQ(portal_status(*state), json({{"configured", true},
                                         {"connected", false},
                                         {"error", "Token ditolak server. Periksa lagi tokennya."}}));
  EXPECT_TRUE(connection_snapshot(*state));  // a refused token does not remove the connection
  state->locked([](PortalFields& f) { f.config = Config{"http://127.0.0.1:1", "t"}; });
  EXPECT_EQ(
      portal_status(*state),
      json({{"configured", true}, {"connected", false}, {"error", "Server kantor tidak bisa dihubungi."}}));
  std::size_t seen = server.requests().size();
  state->locked([](PortalFields& f) { f.config.reset(); });
  EXPECT_EQ(portal_status(*state), json({{"configured", false}, {"connected", false}}));
  EXPECT_EQ(server.requests().size(), seen);
}

}  // namespace
}  // namespace pelicorva::portal
