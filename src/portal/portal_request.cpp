#include "portal/portal_request.h"

#include "host/text.h"
#include "portal/reason_phrases.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;

constexpr std::string_view kTokenRefused = "Token ditolak server. Periksa lagi tokennya.";
constexpr std::string_view kRefusedWithStatus = "Server menolak permintaan ({}).";
constexpr std::string_view kIngestPrefix = "/api/ingest";
constexpr long kUnauthorized = 401;

}  // namespace

std::optional<std::string> refusal_text(const json& reply, bool top_level_message) {
  if (!reply.is_object()) return std::nullopt;
  const json* candidate = nullptr;
  if (auto error = reply.find("error"); error != reply.end()) {
    auto message = error->is_object() ? error->find("message") : error->end();
    candidate = error->is_object() && message != error->end() ? &*message : &*error;
  } else if (auto message = reply.find("message"); top_level_message && message != reply.end()) {
    candidate = &*message;
  }
  if (!candidate || !candidate->is_string()) return std::nullopt;
  return candidate->get<std::string>();
}

std::string compact_json(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json reply_json(const HttpReply& reply) {
  if (!reply.body) return nullptr;
  json parsed = json::parse(*reply.body, nullptr, false);
  return parsed.is_discarded() ? json(nullptr) : parsed;
}

Result<json> portal_request(const Config& connection, std::string_view method, std::string_view path,
                            const std::optional<json>& body) {
  HttpClient* client = shared_http_client();
  if (!client) return fail(std::string(kUnreachable));
  std::string authorization = "Bearer " + connection.token;
  auto address = parse_address(connection.api_base + std::string(kIngestPrefix) + std::string(path));
  if (!address || !valid_header_value(authorization)) return fail(std::string(kUnreachable));

  HttpRequest request{std::string(method), std::move(*address), {"Authorization: " + authorization}, {}};
  if (body) request.json_body = compact_json(*body);
  auto reply = client->send(request);
  if (!reply) return fail(std::string(kUnreachable));

  json value = reply_json(*reply);
  if (reply->status >= 200 && reply->status <= 299) return value;
  if (reply->status == kUnauthorized) return fail(std::string(kTokenRefused));
  if (auto text = refusal_text(value, true)) return fail(std::move(*text));
  return fail(fill(kRefusedWithStatus,
                   {std::to_string(reply->status) + " " + std::string(reason_phrase(reply->status))}));
}

}  // namespace pelicorva::portal
