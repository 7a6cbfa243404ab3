/*
 * Binds a listener to a kernel-chosen loopback port and starts an accept thread; each accepted
 * connection gets its own thread that reads one request, records it, looks up the scripted reply
 * for its path and answers once before closing. One mutex guards the stopping flag, the scripted
 * replies, the recorded requests and the connection threads. One condition variable wakes both
 * `wait_for_requests` and delayed replies, whenever a request is recorded or the server stops.
 * Reads and accepts poll with a short timeout so every thread keeps checking the stopping flag,
 * which lets the destructor join them all.
 */
#include "support/fake_office_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace pelicorva::testing {
namespace {

// Upper bound, in milliseconds, on how long a reading or accepting thread takes to notice that the
// server is stopping.
constexpr int kPollMs = 20;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Appends one received chunk and returns true; returns false when stopping, when poll fails, or
// when the peer closed or recv failed. Poll timeouts just loop back to the stopping check.
bool read_more(int fd, std::string& buffer, const bool& stopping, std::mutex& mutex) {
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (stopping) return false;
    }
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, kPollMs);
    if (ready < 0) return false;
    if (ready == 0) continue;
    char chunk[16384];
    ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
}

// The request line is split at its first and last space, so "GET /a?b=1 HTTP/1.1" gives method
// "GET" and target "/a?b=1". A repeated header name keeps the last value. Without Content-Length
// the body is whatever arrived with the headers.
std::optional<FakeOfficeServer::Request> read_request(int fd, const bool& stopping, std::mutex& mutex) {
  std::string buffer;
  std::size_t header_end;
  while ((header_end = buffer.find("\r\n\r\n")) == std::string::npos) {
    if (!read_more(fd, buffer, stopping, mutex)) return std::nullopt;
  }
  FakeOfficeServer::Request request;
  std::string head = buffer.substr(0, header_end);
  std::size_t line_end = head.find("\r\n");
  std::string request_line = head.substr(0, line_end);
  auto first_space = request_line.find(' ');
  auto second_space = request_line.rfind(' ');
  request.method = request_line.substr(0, first_space);
  request.target = request_line.substr(first_space + 1, second_space - first_space - 1);
  // `pos` sits on the CRLF before each header line; the loop ends once no further CRLF is found,
  // and lines without a colon are skipped.
  for (std::size_t pos = line_end; pos != std::string::npos && pos < head.size();) {
    std::size_t next = head.find("\r\n", pos + 2);
    std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
    if (auto colon = line.find(':'); colon != std::string::npos) {
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      request.headers[lower(line.substr(0, colon))] = value;
    }
    pos = next;
  }
  std::size_t length = 0;
  if (auto found = request.headers.find("content-length"); found != request.headers.end())
    length = std::stoul(found->second);
  request.body = buffer.substr(header_end + 4);
  while (request.body.size() < length) {
    if (!read_more(fd, request.body, stopping, mutex)) return std::nullopt;
  }
  return request;
}

// Loops over partial sends and gives up silently on error; MSG_NOSIGNAL keeps a client that
// already hung up from raising SIGPIPE.
void write_all(int fd, const std::string& data) {
  for (std::size_t sent = 0; sent < data.size();) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::optional<std::string> FakeOfficeServer::Request::header(const std::string& lower_name) const {
  auto found = headers.find(lower_name);
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

FakeOfficeServer::FakeOfficeServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname then reads back into `port_`.
  address.sin_port = 0;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0)
    throw std::runtime_error("fake office server: cannot listen on loopback");
  socklen_t size = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

// Stopping is set under the lock and then notified, so delayed replies wake at once. The acceptor
// is joined first so no connection thread is added to `connections_` while they are being joined.
FakeOfficeServer::~FakeOfficeServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  acceptor_.join();
  for (auto& connection : connections_) connection.join();
  ::close(listener_);
}

void FakeOfficeServer::reply(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  replies_[path] = std::move(reply);
}

void FakeOfficeServer::reply_to_all(Reply reply) {
  std::lock_guard lock(mutex_);
  // Clearing the per-path replies makes the new default apply to every path.
  replies_.clear();
  default_reply_ = std::move(reply);
}

std::vector<FakeOfficeServer::Request> FakeOfficeServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<FakeOfficeServer::Request> FakeOfficeServer::requests_to(const std::string& path) const {
  std::vector<Request> out;
  for (auto& request : requests()) {
    if (request.path() == path) out.push_back(request);
  }
  return out;
}

bool FakeOfficeServer::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

FakeOfficeServer::Reply FakeOfficeServer::reply_for(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = replies_.find(path);
  return found == replies_.end() ? default_reply_ : found->second;
}

void FakeOfficeServer::accept_loop() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    // `connections_` is shared with the destructor, so it is only changed under the lock.
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] { serve(fd); });
  }
}

void FakeOfficeServer::serve(int fd) {
  auto request = read_request(fd, stopping_, mutex_);
  if (!request) {
    ::close(fd);
    return;
  }
  // The reply is chosen before the request is recorded, so a test that rescripts replies after
  // `wait_for_requests` returns does not change this answer.
  Reply reply = reply_for(request->path());
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(*request);
  }
  changed_.notify_all();
  if (reply.delay.count() > 0) {
    std::unique_lock lock(mutex_);
    // The wait returns true only when stopping was set; the reply is then dropped, so shutdown is
    // not held up for the whole delay.
    if (changed_.wait_for(lock, reply.delay, [&] { return stopping_; })) reply.drop = true;
  }
  if (!reply.drop) {
    // Every answer says "Connection: close", so each connection carries exactly one request.
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Fake\r\n";
    head += "Content-Type: application/json\r\nContent-Length: " + std::to_string(reply.body.size());
    head += "\r\nConnection: close\r\n\r\n";
    write_all(fd, head + reply.body);
  }
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

}  // namespace pelicorva::testing
