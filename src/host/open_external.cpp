#include "host/open_external.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace pelicorva::host {

Result<void> open_with_desktop(const std::string& address) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  // The browser gets none of this program's open files or sockets.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // Nor the connection the program may have been started with.
  std::vector<char*> environment;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view name(*entry);
    if (name.starts_with("PELICORVA_TOKEN=") || name.starts_with("PELICORVA_API_BASE=")) continue;
    environment.push_back(*entry);
  }
  environment.push_back(nullptr);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return fail(std::strerror(error));
  // Not waited for by the caller; a detached reaper keeps the finished child from lingering as a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return {};
}

}  // namespace pelicorva::host
