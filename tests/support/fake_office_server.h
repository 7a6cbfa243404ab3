#pragma once
// A stand-in for the office server on loopback: records every request (method, target, headers, body) and
// answers each path with a scripted status and body, after an optional delay, or drops the connection
// without any reply. Plain sockets rather than an HTTP library, so that bodies of any method (a GET with a
// body included) are read and a connection can be cut before the reply.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pelicorva::testing {

class FakeOfficeServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = "{}";
    std::chrono::milliseconds delay{0};
    bool drop = false;  // close the connection without answering
  };

  struct Request {
    std::string method;
    std::string target;                          // path and query as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    std::string path() const { return target.substr(0, target.find('?')); }
    std::optional<std::string> header(const std::string& lower_name) const;
  };

  FakeOfficeServer();
  ~FakeOfficeServer();
  FakeOfficeServer(const FakeOfficeServer&) = delete;
  FakeOfficeServer& operator=(const FakeOfficeServer&) = delete;

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }

  // The answer for requests to this path (target without query); other paths get the default.
  void reply(const std::string& path, Reply reply);
  void reply_to_all(Reply reply);

  std::vector<Request> requests() const;
  std::vector<Request> requests_to(const std::string& path) const;
  // Waits until at least `count` requests have been recorded; false on timeout.
  bool wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const;

 private:
  void accept_loop();
  void serve(int fd);
  Reply reply_for(const std::string& path) const;

  int listener_ = -1;
  int port_ = 0;
  bool stopping_ = false;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, Reply> replies_;
  Reply default_reply_;
  std::vector<Request> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace pelicorva::testing
