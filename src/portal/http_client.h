#pragma once
// The one HTTP client of the portal connection: created on first use and shared by every thread, with a
// 12-second limit on each whole request, the system's trust store and proxies from the environment.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/result.h"
#include "portal/address.h"

namespace pelicorva::portal {

struct HttpRequest {
  std::string method;  // GET, POST, PUT, PATCH or DELETE
  Address address;
  std::vector<std::string> headers;      // "Name: value"
  std::optional<std::string> json_body;  // sent with the content type application/json
};

struct HttpReply {
  long status = 0;
  std::optional<std::string> body;  // none when it could not be read to its end
};

class HttpClient {
 public:
  static constexpr std::chrono::milliseconds kRequestLimit{12'000};

  HttpClient();  // throws when the client cannot be built
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The reply, or a failure when none arrived (the text is the client's own and is not shown).
  Result<HttpReply> send(const HttpRequest& request);

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
};

// shared_http_client: the process's client, created on first use; a creation that fails stores nothing and
// the next caller tries again, so this answers none only while the client cannot be built.
HttpClient* shared_http_client();

// A header value may hold visible ASCII, blanks and tabs only.
bool valid_header_value(std::string_view value);

}  // namespace pelicorva::portal
