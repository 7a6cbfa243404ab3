// Closing window `main`: the close-request rule with a fake wall clock.
#include <gtest/gtest.h>

#include "main/window_events.h"
#include "support/fake_app.h"

namespace pelicorva::shell {
namespace {

using testing::FakeApp;

constexpr const char* kWebVersion = "https://portal.pelicorva.id/app/";
constexpr const char* kSplash = "pelicorva://localhost/desktop.html";

class CloseRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // last_close_request_ms is shared state read by handle_window_event. Resetting it keeps a
    // request from one case from counting as an earlier request in the next.
    last_close_request_ms = 0;
    main = app.add_window({.label = "main", .url = kWebVersion});
  }

  // One close request of `main`: the event the pages got (or "" for none) and whether the window was hidden.
  std::pair<std::string, bool> close() {
    auto before = app.events().size();
    host::WindowEvent event{.kind = host::WindowEvent::Kind::CloseRequested};
    // The window is made visible before every request, so a hide shows up as a change.
    main->visible = true;
    handle_window_event(app, *main, event);
    // The close is always prevented: window main is hidden or kept, never destroyed.
    EXPECT_TRUE(event.close_prevented);
    auto events = app.events();
    std::string sent;
    // A request may send at most one event, and that event carries no payload.
    if (events.size() > before) {
      EXPECT_EQ(events.size(), before + 1);
      sent = events.back().name;
      EXPECT_TRUE(events.back().payload.is_null());
    }
    return {sent, !main->visible};
  }

  FakeApp app;
  std::shared_ptr<testing::FakeWindow> main;
};

// The first request on the web version tells the pages and keeps the window shown.
const std::pair<std::string, bool> kFeedbackOffered{"portal-close-requested", false};
const std::pair<std::string, bool> kHidden{"portal-hidden", true};

TEST_F(CloseRequestTest, WebVersionOffersFeedbackFirstThenHidesOnTheSecondRequest) {
  EXPECT_EQ(close(), kFeedbackOffered);
  app.clock->advance(std::chrono::seconds(5));
  EXPECT_EQ(close(), kHidden);
  // Hiding resets the stored time to zero.
  EXPECT_EQ(last_close_request_ms, 0u);
  // Every hide forgets the request: the next one, however soon, is a first one again.
  EXPECT_EQ(close(), kFeedbackOffered);
}

// A second request within 120000 ms of the first hides the window. A later one counts as a new
// first request and stores its own time, so 120001 ms offers feedback again.
TEST_F(CloseRequestTest, TheTwoMinuteBoundary) {
  struct Case {
    std::int64_t gap_ms;
    std::pair<std::string, bool> second;
  };
  for (auto [gap, second] : {Case{120'000, kHidden}, Case{120'001, kFeedbackOffered},
                             Case{121'000, kFeedbackOffered}, Case{1, kHidden}}) {
    last_close_request_ms = 0;
    EXPECT_EQ(close(), kFeedbackOffered);
    app.clock->advance(std::chrono::milliseconds(gap));
    EXPECT_EQ(close(), second) << "gap " << gap;
    // After feedback, the stored time is the clock's current milliseconds; after a hide it is
    // zero.
    EXPECT_EQ(last_close_request_ms,
              second == kHidden ? 0u : static_cast<std::uint64_t>(app.clock->now_ms()));
  }
}

// A negative gap counts as no time passing, so the second request hides.
TEST_F(CloseRequestTest, AClockSetBackCountsAsNoTimeAndHides) {
  EXPECT_EQ(close(), kFeedbackOffered);
  app.clock->advance(std::chrono::hours(-1));
  EXPECT_EQ(close(), kHidden);
}

TEST_F(CloseRequestTest, AClockBeforeTheEpochReadsAsZero) {
  // A time before the epoch is read as 0, which equals the stored 0. The first request therefore
  // looks like a second one inside the window and hides at once.
  app.clock->set_now(-5'000);
  EXPECT_EQ(close(), kHidden) << "no time has passed since 0";
}

// Only the web version offers feedback. The splash page, the built-in pages, other origins and
// unparsable addresses hide on every request, whatever the gap.
TEST_F(CloseRequestTest, EveryOtherPageHidesAtOnce) {
  for (const char* url : {kSplash, "pelicorva://localhost/index.html", "http://portal.example.test/app/",
                          "httpsx://portal/", "not an address"}) {
    main->current_url = url;
    EXPECT_EQ(close(), kHidden) << url;
    app.clock->advance(std::chrono::minutes(5));
    EXPECT_EQ(close(), kHidden) << url;
  }
  main->current_url.reset();
  EXPECT_EQ(close(), kHidden) << "an address that cannot be read";
}

// The window object is still in hand, but the app cannot look it up, and the request still hides
// it.
TEST_F(CloseRequestTest, AWindowTheAppCannotFindIsHidden) {
  app.remove_window("main");
  EXPECT_EQ(close(), kHidden);
}

TEST_F(CloseRequestTest, AFailedHideOrSendChangesNothingElse) {
  main->current_url = kSplash;
  // When every window operation fails, only the hide is attempted and no event follows, yet the
  // close is still prevented.
  main->fail_operations = true;
  host::WindowEvent event{.kind = host::WindowEvent::Kind::CloseRequested};
  handle_window_event(app, *main, event);
  EXPECT_TRUE(event.close_prevented);
  EXPECT_EQ(main->operations(), std::vector<std::string>{"hide"});
}

TEST_F(CloseRequestTest, LeavesThePetWindowAndOtherEventsAlone) {
  // Only window main is handled. The pet window's close goes ahead, and other event kinds on main
  // do nothing.
  auto pet = app.add_window({.label = "tovik-pet", .url = kWebVersion});
  host::WindowEvent close_pet{.kind = host::WindowEvent::Kind::CloseRequested};
  handle_window_event(app, *pet, close_pet);
  EXPECT_FALSE(close_pet.close_prevented);

  for (auto kind : {host::WindowEvent::Kind::Resized, host::WindowEvent::Kind::Focused,
                    host::WindowEvent::Kind::Destroyed}) {
    host::WindowEvent other{.kind = kind};
    handle_window_event(app, *main, other);
  }
  EXPECT_TRUE(app.events().empty());
  EXPECT_TRUE(pet->operations().empty());
  EXPECT_TRUE(main->operations().empty());
  EXPECT_EQ(last_close_request_ms, 0u);
}

}  // namespace
}  // namespace pelicorva::shell
