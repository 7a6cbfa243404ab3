#include "main/portal_health_check.h"

#include "host/updater/http_get.h"

namespace pelicorva::shell {
namespace {

constexpr std::string_view kAppPiece = "/app";
constexpr std::string_view kHealthPath = "/api/health";

}  // namespace

std::string health_address(std::string_view app_address) {
  while (app_address.ends_with('/')) app_address.remove_suffix(1);
  while (app_address.ends_with(kAppPiece)) app_address.remove_suffix(kAppPiece.size());
  return std::string(app_address) + std::string(kHealthPath);
}

bool portal_health_check(std::string_view app_address, std::chrono::milliseconds timeout) {
  updater::HttpGetOptions options{.https_only = false, .total_timeout = timeout, .keep_body = false};
  auto reply = updater::http_get(health_address(app_address), options);
  return reply && reply->status >= 200 && reply->status <= 299;
}

}  // namespace pelicorva::shell
