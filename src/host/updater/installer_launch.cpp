#include "host/updater/installer_launch.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace pelicorva::updater {
namespace {

// Runs in the forked child, where only async-signal-safe calls are allowed: on failure it reports errno
// through the pipe and ends.
[[noreturn]] void exec_installer(int package_fd, int report_fd, char* const* argv) {
  setsid();
  // Nothing of ours but the installer's own file goes along into the installer.
  syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
  // An installer that is a script is read by its interpreter through /proc/self/fd, so keep its file open.
  fcntl(package_fd, F_SETFD, 0);
  fexecve(package_fd, argv, environ);
  int error = errno;
  [[maybe_unused]] auto ignored = write(report_fd, &error, sizeof error);
  _exit(127);
}

}  // namespace

Result<void> start_installer(const SealedPackage& package, const std::vector<std::string>& arguments) {
  std::vector<std::string> owned = arguments;
  std::vector<char*> argv;
  for (auto& argument : owned) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0)
    return fail(std::string("the installer could not be started: ") + std::strerror(errno));

  // Two forks, so the installer is not our child: it is not left behind as a zombie, and it keeps
  // running when this process ends.
  pid_t middle = fork();
  if (middle < 0) {
    int error = errno;
    close(report[0]);
    close(report[1]);
    return fail(std::string("the installer could not be started: ") + std::strerror(error));
  }
  if (middle == 0) {
    close(report[0]);
    pid_t installer = fork();
    if (installer == 0) exec_installer(package.fd(), report[1], argv.data());
    if (installer < 0) {
      int error = errno;
      [[maybe_unused]] auto ignored = write(report[1], &error, sizeof error);
    }
    _exit(0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // The report pipe closes without a word exactly when the installer's image has replaced the child's.
  if (got > 0) return fail(std::string("the installer could not be started: ") + std::strerror(error));
  return {};
}

}  // namespace pelicorva::updater
