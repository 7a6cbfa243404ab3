#pragma once
// The fake release host of the update tests: a loopback https server (update_host.mjs on Node) with a
// certificate made for the test, serving the files put into its folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/shell_process.h"

namespace pelicorva::testing {

class UpdateHost {
 public:
  UpdateHost() {
    std::filesystem::create_directory(dir_ / "root");
    // The certificate is self-signed, so the same file serves as the CA file that clients are told
    // to trust.
    command_output(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        (dir_ / "key.pem").string() + "' -out '" + ca_file().string() + "' >/dev/null 2>&1");
    // Creating the log empty means `requests()` returns no lines until something is requested.
    write_file(log_file(), "");
    start();
  }
  ~UpdateHost() {
    close(to_server_);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  UpdateHost(const UpdateHost&) = delete;
  UpdateHost& operator=(const UpdateHost&) = delete;

  std::filesystem::path ca_file() const { return dir_ / "cert.pem"; }
  std::filesystem::path root() const { return dir_ / "root"; }
  std::string url(const std::string& name) const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + name;
  }
  void put(const std::string& name, const std::string& bytes) const { write_file(root() / name, bytes); }
  // Writes a file named `name` plus ".redirect" in the root, holding `target` as its text.
  void redirect(const std::string& name, const std::string& target) const {
    write_file(root() / (name + ".redirect"), target);
  }
  // The paths requested so far, in order.
  std::vector<std::string> requests() const {
    std::vector<std::string> lines;
    // Rereads the whole log on each call, one requested path per line.
    std::istringstream in(read_file(log_file()));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  const TempDir& scratch() const { return dir_; }

 private:
  std::filesystem::path log_file() const { return dir_ / "requests.log"; }

  void start() {
    int in[2], out[2];
    // `in` feeds the child's stdin and `out` carries its stdout back to the parent.
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
    std::string script = (std::filesystem::path(__FILE__).parent_path() / "update_host.mjs").string();
    std::vector<std::string> args{"node",
                                  script,
                                  ca_file().string(),
                                  (dir_ / "key.pem").string(),
                                  root().string(),
                                  log_file().string()};
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("node", argv.data());
      // `_exit` skips the parent's atexit handlers and stream flushes if exec fails.
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_server_ = in[1];
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    port_ = std::stoi(line);
  }

  // Declared first among the members, so the folder exists before the constructor body runs and is
  // removed only after the destructor has stopped the server.
  TempDir dir_;
  pid_t pid_ = -1;
  int to_server_ = -1;
  int port_ = 0;
};

}  // namespace pelicorva::testing
