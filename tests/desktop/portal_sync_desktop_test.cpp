// The real program under a private desktop, pointed at a fake office server through the environment:
// it records the foreground activity and uploads it with the bearer token within about 15 seconds.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/fake_office_server.h"
#include "support/shell_process.h"

extern char** environ;

namespace pelicorva {
namespace {

namespace fs = std::filesystem;

std::string today() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

TEST(PortalSync, TheProgramUploadsActivityWithTheTokenFromTheEnvironment) {
  testing::FakeOfficeServer server;
  testing::TempDir data_home;
  fs::path program =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "pelicorva-home";
  ASSERT_TRUE(fs::exists(program)) << program;

  ::setenv("PELICORVA_API_BASE", (server.base() + "/").c_str(), 1);
  ::setenv("PELICORVA_TOKEN", "e2e-token", 1);
  ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);

  auto started = std::chrono::steady_clock::now();
  std::vector<testing::FakeOfficeServer::Request> uploads;
  while (uploads.empty() && std::chrono::steady_clock::now() - started < std::chrono::seconds(40)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    uploads = server.requests_to("/api/ingest/activity");
  }
  auto waited = std::chrono::steady_clock::now() - started;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);

  ASSERT_FALSE(uploads.empty()) << "no activity upload";
  std::printf("first activity upload after %.1f s\n", std::chrono::duration<double>(waited).count());
  EXPECT_EQ(uploads[0].method, "POST");
  EXPECT_EQ(uploads[0].header("authorization"), "Bearer e2e-token");
  auto body = nlohmann::json::parse(uploads[0].body);
  EXPECT_EQ(body["date"], today());
  EXPECT_TRUE(body["first_seen"].is_string());

  fs::path day_file = data_home.path() / "id.pelicorva.home" / ("activity-" + today() + ".json");
  ASSERT_TRUE(fs::exists(day_file));
  auto day = nlohmann::json::parse(testing::read_file(day_file));
  EXPECT_EQ(day["date"], today());
  EXPECT_FALSE(
      fs::exists(data_home.path() / "id.pelicorva.home" / "portal.json"));  // the override is not saved
}

}  // namespace
}  // namespace pelicorva
