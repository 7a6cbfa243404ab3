/*
 * Tests desktop_session, which a page calls to hand the desktop app a server address and token,
 * along with portal_logout and open_external. Each DesktopSessionTest case starts from a fresh
 * PortalState. connect() seeds both the data folder and the in-memory fields, so a case can then
 * check which of the saved config, the day's activity and the last upload outcome survive a call.
 * The cases cover refused addresses, address cleaning, the rules for comparing with the saved
 * connection, the token length that separates connect from disconnect, a failed write and logout.
 * open_external is checked alone with a recording opener, so no browser starts.
 */
#include <gtest/gtest.h>

#include "portal/session_commands.h"
#include "portal_fixtures.h"

namespace pelicorva::portal {
namespace {

using testing::read_text;
using testing::write_text;
namespace fs = std::filesystem;

constexpr const char* kPage = "https://portal.example.id/app/";
constexpr const char* kServer = "https://portal.example.id";

class DesktopSessionTest : public testing::PortalTest {
 protected:
  void SetUp() override {
    PortalTest::SetUp();
    // A new state for every case, made after the base SetUp has run, so fields set in one case
    // never reach another.
    state = make_state();
  }
  // A state with a saved connection, some activity and the outcome of an earlier upload.
  void connect(const Config& config) {
    // The file and the fields are set separately. desktop_session is judged against the fields,
    // while the cases look at the files to see whether anything was written or deleted.
    write_text(data("portal.json"), write_config(config));
    // This is the current day's file, the one that disconnect and logout delete and whose day
    // empty_day is compared against.
    write_text(data("activity-2026-03-02.json"), "day");
    state->locked([&](PortalFields& f) {
      f.config = config;
      // These values only act as markers: day_kept and outcome_kept check that a value is present,
      // not what it is.
      f.day.first_seen = 1;
      f.last_sync = "08.59";
      f.sync_error = "earlier";
    });
  }
  bool day_kept() { return fields(*state).day.first_seen.has_value(); }
  bool outcome_kept() { return fields(*state).sync_error.has_value(); }

  std::shared_ptr<PortalState> state;
};

// Every address must be refused both with a token and without one, so the refusal comes before the
// token decides between connect and disconnect. Afterwards the saved connection and the day must
// be untouched.
TEST_F(DesktopSessionTest, RefusesAddressesOutsideTheCallingPagesOriginOrInClearText) {
  connect({kServer, "t"});
  struct Case {
    const char* page;
    const char* address;
  };
  for (auto [page, address] : {
           // The cases are an empty or slashes-only address, a scheme with no host, a non-web
           // scheme, an upper-case scheme, and another host or port than the page's. They also
           // cover plain http from hosts that only look local, a local http page naming a
           // different local host, a page served from the app's own scheme, and no page at all.
           Case{kPage, ""},
           Case{kPage, "   /// "},
           Case{kPage, "https://"},
           Case{kPage, "ftp://portal.example.id"},
           Case{kPage, "HTTPS://portal.example.id"},
           Case{kPage, "https://other.example.id"},
           Case{kPage, "https://portal.example.id:8443"},
           Case{"http://localhost.example.org/", "http://localhost.example.org"},
           Case{"http://127.0.0.1.nip.io/", "http://127.0.0.1.nip.io"},
           Case{"http://10.0.0.2/", "http://10.0.0.2"},
           Case{"http://127.0.0.1:8080/", "http://localhost:8080"},
           Case{"pelicorva://localhost/index.html", "https://portal.example.id"},
           Case{nullptr, kServer},
       }) {
    // A null page stands for a call whose page address is unknown.
    auto caller = page ? std::optional<std::string>(page) : std::nullopt;
    for (auto token : {std::optional<std::string>("new"), std::optional<std::string>()}) {
      auto outcome = desktop_session(*state, caller, address, token);
      ASSERT_FALSE(outcome) << address;
      EXPECT_EQ(outcome.error(), "Alamat server tidak valid.") << address;
    }
  }
  EXPECT_EQ(fields(*state).config, (Config{kServer, "t"}));
  EXPECT_TRUE(day_kept());
}

// Accepted addresses are trimmed of whitespace, including the no-break space, and lose their
// trailing slashes but keep a path. Plain http is accepted when the page itself is on localhost or
// 127.0.0.1.
TEST_F(DesktopSessionTest, CleansTheAddressAndConnects) {
  struct Case {
    const char* page;
    const char* address;
    const char* saved;
  };
  for (auto [page, address, saved] : {
           Case{kPage, " \u00a0https://portal.example.id/ \t", "https://portal.example.id"},
           Case{kPage, "https://portal.example.id/base//", "https://portal.example.id/base"},
           Case{"http://localhost:5173/", "http://localhost:5173/", "http://localhost:5173"},
           Case{"http://127.0.0.1/", "http://127.0.0.1", "http://127.0.0.1"},
       }) {
    ASSERT_TRUE(desktop_session(*state, std::string(page), address, std::string(" tok "))) << address;
    EXPECT_EQ(fields(*state).config, (Config{saved, "tok"}));
    EXPECT_EQ(read_text(data("portal.json")), write_config({saved, "tok"}));
    // The saved config holds the token, so the file is readable by its owner only.
    EXPECT_EQ(testing::file_mode(data("portal.json")), 0600u);
  }
}

TEST_F(DesktopSessionTest, FollowsTheConnectionTable) {
  // Same address and token: nothing written, the outcome of the last upload stays.
  connect({kServer, "t"});
  // The file is removed first to show that a matching connection writes nothing: if the file were
  // rewritten it would reappear.
  fs::remove(data("portal.json"));
  ASSERT_TRUE(desktop_session(*state, std::string(kPage), kServer, std::string("t")));
  EXPECT_FALSE(fs::exists(data("portal.json")));
  EXPECT_TRUE(outcome_kept());
  EXPECT_TRUE(day_kept());

  // Another address, same token: saved, day kept, outcome cleared.
  connect({"https://old.example.id", "t"});
  // The token is unchanged, so the day's activity carries over. Only the upload outcome, which
  // belonged to the old server, is dropped.
  ASSERT_TRUE(desktop_session(*state, std::string(kPage), kServer, std::string("t")));
  EXPECT_EQ(read_text(data("portal.json")), write_config({kServer, "t"}));
  EXPECT_TRUE(day_kept());
  EXPECT_FALSE(outcome_kept());

  // Another token: the day starts empty, the old day file stays.
  connect({kServer, "t"});
  // A new token resets the in-memory day, yet the file for that day is not deleted.
  ASSERT_TRUE(desktop_session(*state, std::string(kPage), kServer, std::string("u")));
  EXPECT_EQ(fields(*state).day, empty_day("2026-03-02"));
  EXPECT_TRUE(fs::exists(data("activity-2026-03-02.json")));

  // Nothing saved before: connect and keep the day.
  connect({kServer, "t"});
  // Clearing only the in-memory config turns this into a first connection made while a day is
  // already recorded.
  state->locked([](PortalFields& f) { f.config.reset(); });
  ASSERT_TRUE(desktop_session(*state, std::string(kPage), kServer, std::string("t")));
  EXPECT_TRUE(day_kept());
}

// Tokens are trimmed before they are measured: 511 characters connect, while 512 characters, a
// blank token or a missing token disconnect.
TEST_F(DesktopSessionTest, TokenLengthDecidesBetweenConnectAndDisconnect) {
  std::string longest(511, 'x');
  ASSERT_TRUE(desktop_session(*state, std::string(kPage), kServer, "  " + longest + "  "));
  EXPECT_EQ(fields(*state).config, (Config{kServer, longest}));

  for (auto token : {std::optional<std::string>(std::string(512, 'x')), std::optional<std::string>(" \t "),
                     std::optional<std::string>()}) {
    connect({kServer, "t"});
    // The pending check-in file is written here to show that disconnect leaves it in place.
    write_text(data("pending-checkin.json"), "{}");
    ASSERT_TRUE(desktop_session(*state, std::string(kPage), kServer, token));
    auto f = fields(*state);
    EXPECT_FALSE(f.config);
    EXPECT_EQ(f.day, empty_day("2026-03-02"));
    EXPECT_FALSE(f.last_sync || f.sync_error);
    // Disconnect deletes portal.json and the current day's file and clears the config, the day and
    // the outcome, yet still reports success.
    EXPECT_FALSE(fs::exists(data("portal.json")));
    EXPECT_FALSE(fs::exists(data("activity-2026-03-02.json")));
    EXPECT_TRUE(fs::exists(data("pending-checkin.json")));
  }
  // Disconnecting with nothing saved changes nothing.
  state->locked([](PortalFields& f) {
    f.day.first_seen = 1;
    f.sync_error = "e";
  });
  // With no config saved, a call without a token leaves the day and outcome that were set just
  // above.
  ASSERT_TRUE(desktop_session(*state, std::string(kPage), kServer, std::nullopt));
  EXPECT_TRUE(day_kept());
  EXPECT_TRUE(outcome_kept());
}

TEST_F(DesktopSessionTest, AnUnwritableFolderLeavesTheStateAsItWas) {
  // data_dir points at a folder that does not exist, so saving portal.json fails.
  state->locked([&](PortalFields& f) { f.data_dir = folder.path() / "missing"; });
  auto outcome = desktop_session(*state, std::string(kPage), kServer, std::string("t"));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error(), "Sambungan tidak bisa disimpan di laptop ini.");
  // When saving fails, no in-memory connection is set.
  EXPECT_FALSE(fields(*state).config);
}

// Unlike disconnect, logout also deletes the pending check-in file. It deletes only the current
// day's activity file, keeps older days and leaves the pause flag as it was.
TEST_F(DesktopSessionTest, LogoutDeletesTheThreeFilesAndKeepsThePause) {
  connect({kServer, "t"});
  write_text(data("pending-checkin.json"), "{}");
  write_text(data("activity-2026-03-01.json"), "old");
  set_tracking_paused(*state, true);
  portal_logout(*state);
  auto f = fields(*state);
  EXPECT_FALSE(f.config);
  EXPECT_EQ(f.day, empty_day("2026-03-02"));
  EXPECT_FALSE(f.last_sync || f.sync_error);
  EXPECT_TRUE(f.paused);
  for (const char* name : {"portal.json", "pending-checkin.json", "activity-2026-03-02.json"})
    EXPECT_FALSE(fs::exists(data(name))) << name;
  EXPECT_TRUE(fs::exists(data("activity-2026-03-01.json")));
  portal_logout(*state);  // nothing left to delete: still fine
}

TEST(OpenExternal, AcceptsOnlyPlainWebAddressesAndReportsAFailedStart) {
  std::vector<std::string> opened;
  DesktopOpener opener = [&](const std::string& address) -> Result<void> {
    opened.push_back(address);
    return {};
  };
  for (const char* url : {"http://", "https://example.com/a?b=c&d='e'#f", "https://ä.example/ü"})
    EXPECT_TRUE(open_external(url, opener)) << url;
  EXPECT_EQ(opened, (std::vector<std::string>{"http://", "https://example.com/a?b=c&d='e'#f",
                                              "https://ä.example/ü"}));
  for (const char* url :
       {"HTTP://example.com", "ftp://x", "javascript:alert(1)", "https://a b", "https://a\"b", "https://a\tb",
        "https://a\u00a0b", "https://a\u0085b", "https://a\x7f", ""}) {
    auto outcome = open_external(url, opener);
    ASSERT_FALSE(outcome) << url;
    EXPECT_EQ(outcome.error(), "Alamat tidak valid.");
  }
  // Refused addresses never reach the opener: only the three accepted ones were recorded.
  EXPECT_EQ(opened.size(), 3u);
  // The message of a failing opener is appended to the fixed error prefix.
  auto failed =
      open_external("https://x", [](const std::string&) -> Result<void> { return fail("No such file"); });
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), "Gagal membuka peramban: No such file");
}

}  // namespace
}  // namespace pelicorva::portal
