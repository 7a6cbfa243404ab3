// The notification-area icon in a real XEmbed tray (trayer): a left click delivers its event and opens no
// menu; a right click delivers its event and opens the menu, whose item reaches the menu handler.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

#include <unistd.h>

#include "host/linux/gtk_app.h"
#include "host/linux/main_thread.h"
#include "support/desktop_loop.h"

namespace pelicorva::host::gtk {
namespace {

using namespace std::chrono_literals;
using testing::command_output;
using testing::pump_for;
using testing::pump_until;

// The centre of our icon inside the tray, from the window tree: a small window of ours under the panel.
std::optional<std::pair<int, int>> icon_centre() {
  std::regex line(R"re("Pelicorva Portal": \([^)]*\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(\d+)\+(\d+))re");
  std::string tree = command_output("xwininfo -root -tree");
  for (std::sregex_iterator it(tree.begin(), tree.end(), line), end; it != end; ++it) {
    int w = std::stoi((*it)[1]), h = std::stoi((*it)[2]);
    if (w > 10 && w < 100 && h > 10 && h < 100) {
      return std::pair{std::stoi((*it)[3]) + w / 2, std::stoi((*it)[4]) + h / 2};
    }
  }
  return std::nullopt;
}

TEST(HostTray, ClicksAndMenu) {
  ASSERT_EQ(std::system("trayer --edge top --align right --widthtype pixel --width 200 --height 32 "
                        ">/dev/null 2>&1 &"),
            0);
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  mark_main_thread();
  auto context = build_context(embedded_assets(), compiled_config());
  ASSERT_TRUE(context.ok());
  context->windows.clear();
  GtkApp app(std::move(context).value(), AppHandlers{});
  ASSERT_TRUE(app.start().ok());

  std::vector<std::string> seen;
  TrayOptions options;
  options.tooltip = "Pelicorva Portal";
  options.menu.items.push_back(MenuItem{.id = "open", .text = "Buka ruangmu"});
  options.menu_on_left_click = false;
  options.on_icon_event = [&](App&, const TrayIconEvent& event) {
    seen.push_back(event.button == MouseButton::Left    ? "left"
                   : event.button == MouseButton::Right ? "right"
                                                        : "other");
  };
  options.on_menu_event = [&](App&, const std::string& id) { seen.push_back("menu " + id); };
  ASSERT_TRUE(app.build_tray(options).ok());
  EXPECT_FALSE(app.build_tray(options).ok()) << "one icon per process";

  std::optional<std::pair<int, int>> centre;
  ASSERT_TRUE(pump_until([&] { return (centre = icon_centre()).has_value(); })) << "icon not embedded";
  auto [x, y] = *centre;
  auto click = [&](int button) {
    command_output("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
                   std::to_string(button));
  };

  click(1);
  ASSERT_TRUE(pump_until([&] { return !seen.empty(); }));
  pump_for(300ms);
  EXPECT_EQ(seen, std::vector<std::string>{"left"});
  EXPECT_EQ(command_output("xdotool search --onlyvisible --pid " + std::to_string(getpid()) + " | wc -l"),
            "1\n")
      << "a left click opens no menu";

  click(3);
  ASSERT_TRUE(pump_until([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen[1], "right");
  pump_for(500ms);
  command_output("xdotool key Down Return");
  ASSERT_TRUE(pump_until([&] { return seen.size() == 3; }));
  EXPECT_EQ(seen[2], "menu open");
  std::system("pkill -x trayer");
}

}  // namespace
}  // namespace pelicorva::host::gtk
