// The notification-area icon and the menus: which events bring window `main` back.
#include <gtest/gtest.h>

#include "main/menu_and_tray_events.h"
#include "support/fake_app.h"

namespace pelicorva::shell {
namespace {

using host::ButtonState;
using host::MouseButton;
using host::TrayIconEvent;
using testing::FakeApp;

// Each test starts with window `main` hidden and minimized, so each step in kShown changes state
// the test can check, and any handler call on the window shows up in operations().
class TrayEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = app.add_window({.label = "main", .url = "pelicorva://localhost/index.html"});
    main->visible = false;
    main->minimized = true;
  }
  FakeApp app;
  std::shared_ptr<testing::FakeWindow> main;
};

// Expected call order on `main`; operations() keeps calls in the order they were made, so the same
// three calls in another order fail the comparison.
const std::vector<std::string> kShown{"unminimize", "show", "set_focus"};

TEST_F(TrayEventsTest, LeftReleaseRestoresShowsAndFocusesMain) {
  handle_tray_icon_event(
      app, {.kind = TrayIconEvent::Kind::Click, .button = MouseButton::Left, .state = ButtonState::Up});
  EXPECT_EQ(main->operations(), kShown);
  EXPECT_TRUE(main->visible);
  EXPECT_FALSE(main->minimized);
}

TEST_F(TrayEventsTest, EveryOtherIconEventIsIgnored) {
  // A left press is in this list, so a left click acts once, on the release; double clicks, the
  // right and middle buttons and pointer movement do nothing.
  std::vector<TrayIconEvent> ignored{
      {.kind = TrayIconEvent::Kind::Click, .button = MouseButton::Left, .state = ButtonState::Down},
      {.kind = TrayIconEvent::Kind::Click, .button = MouseButton::Right, .state = ButtonState::Up},
      {.kind = TrayIconEvent::Kind::Click, .button = MouseButton::Right, .state = ButtonState::Down},
      {.kind = TrayIconEvent::Kind::Click, .button = MouseButton::Middle, .state = ButtonState::Up},
      {.kind = TrayIconEvent::Kind::DoubleClick, .button = MouseButton::Left},
      {.kind = TrayIconEvent::Kind::Enter},
      {.kind = TrayIconEvent::Kind::Move},
      {.kind = TrayIconEvent::Kind::Leave}};
  for (const auto& event : ignored) handle_tray_icon_event(app, event);
  EXPECT_TRUE(main->operations().empty());
}

TEST_F(TrayEventsTest, OnlyTheOpenItemShowsMain) {
  // Menu ids match exactly: another case, a trailing space or an empty id is not `open`.
  for (const char* id : {"Open", "open ", "hide", "chat", ""}) handle_tray_menu_event(app, id);
  EXPECT_TRUE(main->operations().empty());
  handle_tray_menu_event(app, "open");
  EXPECT_EQ(main->operations(), kShown);
}

TEST_F(TrayEventsTest, EachStepRunsWhenTheOneBeforeFails) {
  // record() logs each call before failing it, so operations() equals kShown only when the handler
  // goes on to show and set_focus after unminimize fails.
  main->fail_operations = true;
  handle_tray_menu_event(app, "open");
  EXPECT_EQ(main->operations(), kShown);
}

TEST_F(TrayEventsTest, NothingHappensWithoutMain) {
  // The fixture still holds `main`, but the handlers look the window up by label in the app, find
  // none and call nothing on the held object.
  app.remove_window("main");
  handle_tray_menu_event(app, "open");
  handle_tray_icon_event(app, {.kind = TrayIconEvent::Kind::Click});
  EXPECT_TRUE(main->operations().empty());
}

TEST_F(TrayEventsTest, TheApplicationMenuHandlerLeavesTheOpenItemToTheIcon) {
  // The pet's actions ignore ids that are not theirs; `open` of the icon's menu is one of those.
  handle_menu_event(app, "open");
  handle_menu_event(app, "no-such-item");
  EXPECT_TRUE(main->operations().empty());
  // Besides touching no window, handle_menu_event emits no event for either id.
  EXPECT_TRUE(app.events().empty());
}

}  // namespace
}  // namespace pelicorva::shell
