/*
 * Performs one HTTP GET with libcurl and gives back the status and, on request, the body.
 * curl_ready initialises libcurl once per process, each call builds its own easy handle, and
 * CurlDeleter frees it on every return path. Redirects are followed up to ten times, restricted to
 * the protocols allowed for the first request.
 */
#include "host/updater/http_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace pelicorva::updater {
namespace {

// Without progress for this long a request is given up, so a stalled server cannot hold a caller forever.
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallSeconds = 60;

bool curl_ready() {
  static std::once_flag once;
  static bool ready = false;
  // A failed initialisation is not tried again, so every later call fails as well.
  std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ready;
}

// Called from inside libcurl, so nothing may be thrown through it: a body too large for memory ends the
// transfer with a write error instead.
std::size_t keep_bytes(char* data, std::size_t size, std::size_t count, void* out) noexcept {
  try {
    static_cast<std::string*>(out)->append(data, size * count);
  } catch (...) {
    return 0;
  }
  return size * count;
}

std::size_t drop_bytes(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

Result<HttpReply> http_get(const std::string& url, const HttpGetOptions& options) {
  if (!curl_ready()) return fail("the HTTP client could not be started");
  if (options.https_only && !url.starts_with("https://"))
    return fail("only https addresses are allowed: " + url);
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return fail("the HTTP client could not be built");

  HttpReply reply;
  const char* protocols = options.https_only ? "https" : "http,https";
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
  // Keeps libcurl from using signals for its timeouts, which matters when requests run on several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  // Without total_timeout there is no overall limit; only the connect and stall limits apply.
  if (options.total_timeout)
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_timeout->count()));
  if (options.ca_file) curl_easy_setopt(h, CURLOPT_CAINFO, options.ca_file->c_str());
  if (options.keep_body) {
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, keep_bytes);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reply.body);
  } else {
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, drop_bytes);
  }

  // Only transport failures become a Failure; an HTTP error status such as 404 still returns a
  // reply.
  if (auto code = curl_easy_perform(h); code != CURLE_OK) return fail(curl_easy_strerror(code));
  // After redirects this is the status of the last response.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.status);
  return reply;
}

}  // namespace pelicorva::updater
