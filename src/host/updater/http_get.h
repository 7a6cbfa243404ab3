#pragma once
// One GET request through a client of its own: certificates checked against the system's trust store,
// proxies from the usual environment variables, redirects followed. Used by the update component and by
// the main window's health check, each building a fresh client per request.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "host/result.h"

namespace pelicorva::updater {

struct HttpGetOptions {
  bool https_only = true;  // refuse plain http, also as the target of a redirect
  std::optional<std::chrono::milliseconds> total_timeout;
  bool keep_body = true;
  // Trust anchors used in place of the system's (loopback test servers with a certificate of their own).
  std::optional<std::filesystem::path> ca_file;
};

struct HttpReply {
  long status = 0;  // of the final response, after redirects
  std::string body;
};

// A reply of any status is a success; a failure means no reply arrived (or the address was refused).
Result<HttpReply> http_get(const std::string& url, const HttpGetOptions& options);

}  // namespace pelicorva::updater
