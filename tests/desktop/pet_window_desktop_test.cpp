// The pet window on the real GTK host under Xvfb and openbox: created hidden at its place with the
// window-manager hints of a desktop pet, shown by its page's ready call, and kept out of the way of other
// programs' full-screen windows by the guard with the X11 full-screen test.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/linux/gtk_app.h"
#include "host/linux/main_thread.h"
#include "host/linux/x11_fullscreen_probe.h"
#include "pet/fullscreen_guard.h"
#include "pet/pet_window.h"
#include "support/desktop_loop.h"

extern char** environ;

namespace pelicorva::host::gtk {
namespace {

using namespace std::chrono_literals;

using pelicorva::testing::pump_for;
using pelicorva::testing::pump_until;

std::string shell_output(const std::string& command) {
  return pelicorva::testing::command_output(command);
}

// Another program's window: an xmessage, which a test makes full-screen, maximized or leaves titled.
class ForeignWindow {
 public:
  ForeignWindow() {
    const char* argv[] = {"xmessage",        "-name",           "petfsprobe", "-geometry",
                          "300x100+100+100", "another program", nullptr};
    posix_spawnp(&pid_, "xmessage", nullptr, nullptr, const_cast<char**>(argv), environ);
    id_ = shell_output("xdotool search --sync --classname petfsprobe | head -n1");
    while (!id_.empty() && (id_.back() == '\n')) id_.pop_back();
  }
  ~ForeignWindow() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& id() const { return id_; }
  void wm(const std::string& action) { shell_output("wmctrl -i -r " + id_ + " -b " + action); }
  void activate() { shell_output("xdotool windowactivate --sync " + id_ + " 2>/dev/null"); }

 private:
  pid_t pid_ = 0;
  std::string id_;
};

class PetWindowDesktop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
    mark_main_thread();
    // An address that does not parse: the pet shows the embedded page.
    setenv("PELICORVA_APP_URL", "https://[unparsable/", 1);
    auto context = build_context(embedded_assets(), compiled_config());
    ASSERT_TRUE(context.ok()) << context.error();
    app_ = new GtkApp(std::move(context).value(), AppHandlers{});
    ASSERT_TRUE(app_->start().ok());

    auto folder = app_->data_dir();
    ASSERT_TRUE(folder);
    std::filesystem::create_directories(*folder);
    std::ofstream(*folder / "tovik.json")
        << R"({"enabled":true,"mode":"diam","size":"sedang","gravity":"taskbar"})";
  }

  std::shared_ptr<Window> pet() { return app_->window("tovik-pet"); }
  bool pet_visible() {
    auto window = pet();
    return window && window->is_visible().value_or(false);
  }
  std::string pet_xprop(const std::string& property) {
    return shell_output("xprop -id " + std::to_string(pet()->native_id().value_or(0)) + " " + property);
  }

  static inline GtkApp* app_ = nullptr;
};

TEST(FullscreenDecision, FollowsTheOrderOfTests) {
  const std::vector<Rect> monitors = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  ActiveWindowFacts full;
  full.pid = 4242;
  full.fullscreen_state = true;
  full.frame_extents = std::vector<long>{0, 0, 0, 0};
  full.client = Rect{0, 0, 1920, 1080};
  EXPECT_TRUE(covers_monitor_without_title(full, 1, monitors));

  struct Case {
    const char* name;
    std::function<void(ActiveWindowFacts&)> change;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"our own process", [](auto& f) { f.pid = 1; }, false},
      {"unknown process", [](auto& f) { f.pid.reset(); }, true},
      {"the desktop or a dock", [](auto& f) { f.desktop_or_dock = true; }, false},
      {"maximized without a title bar", [](auto& f) { f.maximized = true; }, false},
      {"a frame with a title bar",
       [](auto& f) {
         f.frame_extents = std::vector<long>{1, 1, 20, 5};
       },
       false},
      {"no frame information, decorations asked for",
       [](auto& f) {
         f.frame_extents.reset();
         f.fullscreen_state = false;
       },
       false},
      {"no frame information, borderless",
       [](auto& f) {
         f.frame_extents.reset();
         f.fullscreen_state = false;
         f.motif_decorated = false;
       },
       true},
      {"borderless over the work area only",
       [](auto& f) {
         f.client = Rect{0, 32, 1920, 1048};
       },
       false},
      {"borderless, larger than the screen",
       [](auto& f) {
         f.client = Rect{-10, -10, 1940, 1100};
       },
       true},
      {"covers the second monitor",
       [](auto& f) {
         f.client = Rect{1920, 0, 1280, 1024};
       },
       true},
      {"unreadable rectangle", [](auto& f) { f.client.reset(); }, false},
  };
  for (const auto& c : cases) {
    ActiveWindowFacts facts = full;
    c.change(facts);
    EXPECT_EQ(covers_monitor_without_title(facts, 1, monitors), c.expected) << c.name;
  }
  EXPECT_FALSE(covers_monitor_without_title(full, 1, {}));
}

TEST_F(PetWindowDesktop, CreatedHiddenAtItsPlaceAsADesktopPet) {
  pet::apply_pet_window(*app_);
  ASSERT_TRUE(pet());
  pump_for(300ms);
  EXPECT_FALSE(pet_visible());

  pet::pet_ready(*app_, *pet());
  ASSERT_TRUE(pump_until([&] { return pet_visible(); }, 5s));
  pump_for(300ms);
  // No panel under Xvfb: the work area is the whole 1920 x 1080 screen.
  auto info = shell_output("xwininfo -id " + std::to_string(pet()->native_id().value_or(0)));
  EXPECT_NE(info.find("Absolute upper-left X:  1772"), std::string::npos) << info;
  EXPECT_NE(info.find("Absolute upper-left Y:  896"), std::string::npos) << info;
  EXPECT_NE(info.find("Width: 124"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 184"), std::string::npos) << info;
  EXPECT_NE(info.find("Depth: 32"), std::string::npos) << info;

  auto state = pet_xprop("_NET_WM_STATE");
  EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << state;
  EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
  EXPECT_NE(pet_xprop("WM_HINTS").find("False"), std::string::npos);  // takes no input focus
  EXPECT_NE(pet_xprop("_NET_FRAME_EXTENTS").find("0, 0, 0, 0"), std::string::npos);
}

TEST_F(PetWindowDesktop, GuardHidesThePetBehindAnotherProgramsFullScreenWindowOnly) {
  if (!pet()) pet::apply_pet_window(*app_);
  pet::pet_ready(*app_, *pet());
  ASSERT_TRUE(pump_until([&] { return pet_visible(); }, 5s));
  pet::start_pet_fullscreen_guard(*app_, make_x11_fullscreen_probe());

  ForeignWindow other;
  ASSERT_FALSE(other.id().empty()) << "xmessage did not appear";
  other.activate();
  pump_for(2500ms);
  EXPECT_TRUE(pet_visible()) << "a window with a title bar hid the pet";

  other.wm("add,maximized_vert,maximized_horz");
  pump_for(2500ms);
  EXPECT_TRUE(pet_visible()) << "a maximized window hid the pet";
  other.wm("remove,maximized_vert,maximized_horz");

  other.wm("add,fullscreen");
  other.activate();
  EXPECT_TRUE(pump_until([&] { return !pet_visible(); }, 3s)) << "not hidden within the guard's round";

  other.wm("remove,fullscreen");
  EXPECT_TRUE(pump_until([&] { return pet_visible(); }, 3s))
      << "not shown again after the full-screen window left";
}

}  // namespace
}  // namespace pelicorva::host::gtk
