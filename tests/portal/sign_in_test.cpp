/*
 * Tests portal_login, which posts the e-mail and password to a fake office server. When a token
 * comes back, it saves the cleaned base and the token both to the state and to portal.json. Each
 * case reads the requests the server recorded and the state fields afterwards. outcome_text folds
 * either kind of result into one string, so each case compares a single value. The cases cover the
 * body that is sent, base checks that stop before any request, how error answers are worded, and
 * failures that must leave the earlier connection in place.
 */
#include <gtest/gtest.h>

#include "portal/sign_in.h"
#include "portal_fixtures.h"
#include "support/fake_office_server.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;
using testing::read_text;

class SignInTest : public testing::PortalTest {
 protected:
  void SetUp() override {
    PortalTest::SetUp();
    state = make_state();
  }
  // Success gets a prefix so it cannot be mistaken for an error text. The dump shows that the
  // result holds the employee but not the token.
  std::string outcome_text(Result<json> outcome) {
    return outcome ? "(signed in) " + outcome->dump() : outcome.error();
  }

  testing::FakeOfficeServer server;
  std::shared_ptr<PortalState> state;
};

TEST_F(SignInTest, SendsTheSignInBodyAndSavesTheCleanedBase) {
  server.reply("/api/employee/login", {200, R"({"token":"tok","employee":{"id":"e1"}})"});
  state->locked([](PortalFields& f) {
    f.day.first_seen = 1;
    f.last_sync = "08.00";
    f.sync_error = "old";
    f.paused = true;
  });
  // The base is trimmed and its trailing slashes are dropped. The e-mail is trimmed, but the
  // password is sent exactly as given.
  auto outcome = portal_login(*state, " \t" + server.base() + "/// ", "  ana@example.id ", " pass word ");
  EXPECT_EQ(outcome_text(outcome), R"((signed in) {"employee":{"id":"e1"}})");

  auto sent = server.requests().at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/api/employee/login");
  // nlohmann::json dumps object keys in sorted order, which fixes the expected byte string. The
  // client key marks the caller as the desktop app.
  EXPECT_EQ(sent.body, R"({"client":"desktop","email":"ana@example.id","password":" pass word "})");
  EXPECT_EQ(sent.header("content-type"), "application/json");
  // Sign-in sends no authorization header.
  EXPECT_FALSE(sent.header("authorization"));

  auto f = fields(*state);
  EXPECT_EQ(f.config, (Config{server.base(), "tok"}));
  // Every sign-in starts an empty day and clears the last upload outcome, but the pause flag stays
  // set.
  EXPECT_EQ(f.day, empty_day("2026-03-02"));
  EXPECT_FALSE(f.last_sync || f.sync_error);
  EXPECT_TRUE(f.paused);
  EXPECT_EQ(read_text(data("portal.json")), write_config({server.base(), "tok"}));
  EXPECT_EQ(testing::file_mode(data("portal.json")), 0600u);

  // The same account again still starts an empty day.
  state->locked([](PortalFields& f) { f.day.first_seen = 1; });
  ASSERT_TRUE(portal_login(*state, server.base(), "ana@example.id", " pass word "));
  EXPECT_EQ(fields(*state).day, empty_day("2026-03-02"));
}

TEST_F(SignInTest, RefusesABaseWithoutHttpBeforeAnyRequest) {
  for (const char* base : {"", "   ", "http://", "https:///", "HTTP://portal.example.id",
                           "ftp://portal.example.id", "portal.example.id"}) {
    EXPECT_EQ(outcome_text(portal_login(*state, base, "a", "b")),
              "Alamat server harus diawali http:// atau https://.")
        << base;
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(SignInTest, WordsTheServersAnswers) {
  struct Case {
    int status;
    const char* body;
    const char* outcome;
  };
  // A string in error is used as the text, and error.message comes before a top-level message. A
  // top-level message on its own, an empty body or a non-string error all give the default text,
  // while an empty error string is passed through as empty. On success, a token that is missing or
  // not a string is reported, but an empty token string still signs in, and employee is copied as
  // it is or becomes null.
  for (auto [status, body, outcome] : {
           Case{401, R"({"error":"X"})", "X"},
           Case{401, R"({"message":"X"})", "Email atau kata sandi salah."},
           Case{401, "", "Email atau kata sandi salah."},
           Case{500, R"({"error":{"message":"M"},"message":"N"})", "M"},
           Case{422, R"({"error":{"code":1}})", "Email atau kata sandi salah."},
           Case{403, R"({"error":""})", ""},
           Case{200, R"({"token":5})", "Server tidak mengirim token."},
           Case{200, "<html>ok</html>", "Server tidak mengirim token."},
           Case{200, R"(["tok"])", "Server tidak mengirim token."},
           Case{200, R"({"token":""})", R"((signed in) {"employee":null})"},
           Case{201, R"({"token":"t","employee":[1]})", R"((signed in) {"employee":[1]})"},
       }) {
    server.reply_to_all({status, body});
    EXPECT_EQ(outcome_text(portal_login(*state, server.base(), "a", "b")), outcome) << status << " " << body;
  }
  // A dropped connection gets its own message rather than one based on a status.
  server.reply_to_all({.drop = true});
  EXPECT_EQ(outcome_text(portal_login(*state, server.base(), "a", "b")),
            "Server kantor tidak bisa dihubungi.");
}

// A refused sign-in and a failed save both keep the earlier config, day and upload outcome.
TEST_F(SignInTest, FailuresChangeNothing) {
  Config earlier{"https://earlier.example.id", "old"};
  state->locked([&](PortalFields& f) {
    f.config = earlier;
    f.day.first_seen = 1;
    f.sync_error = "kept";
  });
  server.reply_to_all({401, R"({"error":"no"})"});
  EXPECT_FALSE(portal_login(*state, server.base(), "a", "b"));
  EXPECT_EQ(fields(*state).config, earlier);

  server.reply_to_all({200, R"({"token":"new"})"});
  // The server now issues a token, so the request succeeds, but the missing folder makes the save
  // fail.
  state->locked([&](PortalFields& f) { f.data_dir = folder.path() / "missing"; });
  EXPECT_EQ(outcome_text(portal_login(*state, server.base(), "a", "b")),
            "Sambungan tidak bisa disimpan di laptop ini.");
  auto f = fields(*state);
  EXPECT_EQ(f.config, earlier);
  EXPECT_EQ(f.day.first_seen, 1u);
  EXPECT_EQ(f.sync_error, "kept");
}

}  // namespace
}  // namespace pelicorva::portal
