#pragma once
// The one authorised request of the portal connection: api_base + "/api/ingest" + path with the bearer
// token, an optional JSON body, and one of the fixed texts the employee sees when it fails.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/result.h"
#include "portal/http_client.h"
#include "portal/portal_state.h"

namespace pelicorva::portal {

inline constexpr std::string_view kNotConnected = "Belum tersambung ke server kantor.";
inline constexpr std::string_view kUnreachable = "Server kantor tidak bisa dihubungi.";

// Compact JSON, keys in byte order, text beyond ASCII as UTF-8.
std::string compact_json(const nlohmann::json& value);
// The reply body as JSON; null when it is missing, empty or not JSON.
nlohmann::json reply_json(const HttpReply& reply);

// The server's own text in a refusal: error.message when "error" is an object with it, else "error"
// itself, and (when asked) the top-level "message" only when there is no "error" key; used only when it is
// a JSON string.
std::optional<std::string> refusal_text(const nlohmann::json& reply, bool top_level_message);

// The reply (null when it carried no JSON) or the failure text.
Result<nlohmann::json> portal_request(const Config& connection, std::string_view method,
                                      std::string_view path, const std::optional<nlohmann::json>& body);

}  // namespace pelicorva::portal
