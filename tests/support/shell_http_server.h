#pragma once
// A plain-http server on loopback for the main-window tests: answers GET of any path with the status the
// test sets (changeable while it runs), optionally after a delay; a path under "/old/" is
// redirected to the same path without that piece, and counts the requests.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelicorva::testing {

class ShellHttpServer {
 public:
  ShellHttpServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex_);
        paths_.push_back(request.path);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms.load()));
      if (request.path.starts_with("/old/")) {
        response.set_redirect(base() + request.path.substr(4));
        return;
      }
      response.status = status.load();
      response.set_content("{}", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ShellHttpServer() {
    delay_ms = 0;
    server_.stop();
    thread_.join();
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
  }

  std::atomic<int> status{200};
  std::atomic<int> delay_ms{0};

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
};

}  // namespace pelicorva::testing
