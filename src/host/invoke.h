#pragma once
// One page call as the command dispatcher receives it, after the permission check admitted it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/result.h"
#include "host/window.h"

namespace pelicorva::host {

// Answers the page's call exactly once: a JSON value resolves the page's promise, a failure rejects it with
// the text. May be moved to and used from any thread.
class Responder {
 public:
  using Send = std::function<void(Result<nlohmann::json>)>;

  Responder() = default;
  explicit Responder(Send send) : send_(std::move(send)) {}
  Responder(Responder&&) = default;
  Responder& operator=(Responder&&) = default;
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;

  void answer(Result<nlohmann::json> outcome) {
    if (auto send = std::exchange(send_, nullptr)) send(std::move(outcome));
  }
  void resolve(nlohmann::json value) { answer(std::move(value)); }
  void reject(std::string message) { answer(fail(std::move(message))); }
  bool answered() const { return !send_; }

 private:
  Send send_;
};

struct InvokeCall {
  std::string command;
  nlohmann::json args = nlohmann::json::object();
  // The page sent raw bytes instead of an object of named arguments.
  bool bytes_payload = false;
  // The calling window; none when the calling web view is not a window of ours.
  std::shared_ptr<Window> window;
  // The address of the document that made the call, as the page channel reports it (the window's own
  // address may already name the next page while a navigation starts).
  std::optional<std::string> page_url;
  Responder responder;
};

}  // namespace pelicorva::host
