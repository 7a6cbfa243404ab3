// The X11 probes of the activity sampler against a real X server with a window manager: the program
// in front is named from its window, and the idle time follows real input.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "host/linux/x11_foreground_probe.h"
#include "host/linux/x11_input_idle.h"
#include "portal/sampler.h"
#include "support/shell_process.h"

extern char** environ;

namespace pelicorva {
namespace {

// xmessage sets no _NET_WM_PID, so naming it needs the X-Resource route.
class ForegroundWindow {
 public:
  explicit ForegroundWindow(const std::string& title) {
    std::string program = "/usr/bin/xmessage";
    std::string title_flag = "-title";
    std::string text = "activity probe";
    char* argv[] = {program.data(), title_flag.data(), const_cast<char*>(title.c_str()), text.data(),
                    nullptr};
    if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = 0;
  }
  ~ForegroundWindow() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
};

TEST(X11Probes, NameTheProgramInFrontAndFollowInput) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr);
  ForegroundWindow window("pelicorva-probe-window");
  ASSERT_GT(window.pid(), 0);
  std::string id =
      testing::command_output("xdotool search --sync --name '^pelicorva-probe-window$' | head -n1");
  testing::command_output("xdotool windowactivate --sync " + id);

  host::X11ForegroundProbe foreground;
  auto path = foreground.foreground_executable();
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, std::filesystem::read_symlink("/proc/" + std::to_string(window.pid()) + "/exe").string());

  auto idle = std::make_shared<host::X11InputIdle>();
  testing::command_output("xdotool mousemove 10 10 mousemove 20 20");
  auto fresh = idle->idle_ms();
  ASSERT_TRUE(fresh);
  EXPECT_LT(*fresh, 5'000u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto later = idle->idle_ms();
  ASSERT_TRUE(later);
  EXPECT_GE(*later, *fresh + 200);

  // The sampler credits the program by its stem.
  portal::PortalFields fields;
  fields.config = portal::Config{"http://127.0.0.1:1", "t"};
  host::SystemClock clock;
  portal::sample_foreground(fields, {std::make_shared<host::X11ForegroundProbe>(), idle}, clock);
  ASSERT_EQ(fields.day.apps.size(), 1u);
  EXPECT_EQ(fields.day.apps.begin()->first, "xmessage");
  EXPECT_EQ(fields.day.segments.back().kind, "work");
}

// Sets the root's active-window property the way a window manager does.
void set_active_window(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  XChangeProperty(display, DefaultRootWindow(display), active, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&window), 1);
  XCloseDisplay(display);
}

TEST(X11Probes, NoOrAVanishedActiveWindowIsUnidentified) {
  host::X11ForegroundProbe foreground;
  set_active_window(None);
  EXPECT_FALSE(foreground.foreground_executable());
  // A window id that does not exist is dropped quietly, without ending the process.
  set_active_window(0x7ffffff);
  EXPECT_FALSE(foreground.foreground_executable());
}

}  // namespace
}  // namespace pelicorva
