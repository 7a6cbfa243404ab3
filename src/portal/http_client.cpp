/*
 * Sends each request on a fresh libcurl easy handle. A process-wide HttpClient holds a curl share
 * object, so name lookups, TLS sessions and connections carry over between calls. send collects
 * the body and watches header lines to learn whether a final reply's headers were read to the end.
 * That decides whether a transfer error still returns a reply. shared_http_client builds the one
 * client on first use and returns null if building it throws.
 */
#include "portal/http_client.h"

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace pelicorva::portal {
namespace {

// Per-request state that both callbacks write through their user pointer.
struct Transfer {
  std::string body;
  long final_status = 0;
  bool headers_done = false;  // a final (non-1xx) reply's header block was read to its end
};

// Each chunk is appended and reported as taken in full; a smaller count would make curl abort.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<Transfer*>(user)->body.append(data, size * count);
  return size * count;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  // Each status line resets headers_done, so a 1xx block cannot count; the status is the number
  // after the first space, or 0 when there is none.
  if (line.starts_with("HTTP/")) {
    auto space = line.find(' ');
    transfer->final_status = space == std::string_view::npos ? 0 : std::atol(line.data() + space + 1);
    transfer->headers_done = false;
  } else if (line == "\r\n" || line == "\n") {
    // A blank line ends the block, but it counts only for status 200 and up: after "HTTP/1.1 100
    // Continue" it stays false.
    transfer->headers_done = transfer->final_status >= 200;
  }
  return size * count;
}

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

}  // namespace

// What the requests of the process share: connections, name lookups and TLS sessions, each behind a lock.
struct HttpClient::Shared {
  CURLSH* share = nullptr;
  // One mutex for each kind of shared data, indexed by curl_lock_data.
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<Shared*>(user)->locks[data].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* user) {
    static_cast<Shared*>(user)->locks[data].unlock();
  }
};

HttpClient::HttpClient() : shared_(std::make_unique<Shared>()) {
  // The global init runs once, on the first construction; its result is kept, so a failure makes
  // every later construction throw.
  static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (global != CURLE_OK) throw std::runtime_error(curl_easy_strerror(global));
  shared_->share = curl_share_init();
  if (!shared_->share) throw std::runtime_error("the HTTP client could not be built");
  curl_share_setopt(shared_->share, CURLSHOPT_LOCKFUNC, &Shared::lock);
  curl_share_setopt(shared_->share, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
  // Shared is heap-allocated, so the pointer given to curl stays the same for the client's whole
  // life.
  curl_share_setopt(shared_->share, CURLSHOPT_USERDATA, shared_.get());
  curl_share_setopt(shared_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(shared_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(shared_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
}

HttpClient::~HttpClient() {
  if (shared_->share) curl_share_cleanup(shared_->share);
}

Result<HttpReply> HttpClient::send(const HttpRequest& request) {
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) return fail("the request could not be prepared");
  CURL* h = easy.get();
  Transfer transfer;

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  // A failed append returns null and the header is skipped; on success the old head is released,
  // not freed, because the new list contains it.
  auto add_header = [&](const std::string& line) {
    curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
    if (grown) {
      (void)headers.release();
      headers.reset(grown);
    }
  };
  for (const auto& line : request.headers) add_header(line);
  // The client would otherwise announce large bodies with "Expect: 100-continue" and wait for the server.
  add_header("Expect:");
  if (request.json_body) add_header("Content-Type: application/json");

  curl_easy_setopt(h, CURLOPT_URL, request.address.url.c_str());
  // Only http and https are allowed for the transfer.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_SHARE, shared_->share);
  // No signals are used for timeouts, which libcurl requires when several threads run requests.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // kRequestLimit bounds the whole transfer, connection included.
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(kRequestLimit.count()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
  if (request.json_body) {
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.json_body->size()));
    // curl reads the body from the request's buffer without copying it, and the request outlives
    // curl_easy_perform.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.json_body->data());
  }
  // With POSTFIELDS curl sends POST, and without a body it sends GET; any other method, such as
  // PUT with a body or DELETE without one, is named explicitly.
  if (request.method != (request.json_body ? "POST" : "GET"))
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());

  CURLcode code = curl_easy_perform(h);
  // An error before a final reply's headers are complete is a failure. After them the status is
  // still returned, but the body stays empty because it may be cut short.
  if (code != CURLE_OK && !transfer.headers_done) return fail(curl_easy_strerror(code));
  HttpReply reply;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.status);
  if (code == CURLE_OK) reply.body = std::move(transfer.body);
  return reply;
}

HttpClient* shared_http_client() {
  // Never replaced or freed once built; concurrent first users wait for the one creation.
  static std::atomic<HttpClient*> client{nullptr};
  static std::mutex creating;
  // The second load under the mutex lets only the first caller build the client.
  if (HttpClient* built = client.load(std::memory_order_acquire)) return built;
  std::lock_guard lock(creating);
  if (HttpClient* built = client.load(std::memory_order_acquire)) return built;
  try {
    auto* built = new HttpClient();
    client.store(built, std::memory_order_release);
    return built;
  } catch (const std::exception&) {
    // The pointer stays null, so the next call tries again.
    return nullptr;
  }
}

// Only tab and printable ASCII are allowed, so a value holding "\r\n" is refused.
bool valid_header_value(std::string_view value) {
  for (unsigned char c : value) {
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

}  // namespace pelicorva::portal
