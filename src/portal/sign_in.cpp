#include "portal/sign_in.h"

#include "portal/address.h"
#include "portal/http_client.h"
#include "portal/portal_request.h"
#include "portal/unicode_text.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;

constexpr std::string_view kNeedsScheme = "Alamat server harus diawali http:// atau https://.";
constexpr std::string_view kWrongCredentials = "Email atau kata sandi salah.";
constexpr std::string_view kNoToken = "Server tidak mengirim token.";
constexpr std::string_view kLoginPath = "/api/employee/login";
constexpr std::string_view kClient = "desktop";

}  // namespace

Result<json> portal_login(PortalState& state, std::string_view api_base, std::string_view email,
                          const std::string& password) {
  std::string base = strip_trailing_slashes(trim_white_space(api_base));
  if (!base.starts_with("http://") && !base.starts_with("https://")) return fail(std::string(kNeedsScheme));

  HttpClient* client = shared_http_client();
  auto address = parse_address(base + std::string(kLoginPath));
  if (!client || !address) return fail(std::string(kUnreachable));
  json body{{"client", kClient}, {"email", std::string(trim_white_space(email))}, {"password", password}};
  auto reply = client->send(HttpRequest{"POST", std::move(*address), {}, compact_json(body)});
  if (!reply) return fail(std::string(kUnreachable));

  json answer = reply_json(*reply);
  if (reply->status < 200 || reply->status > 299) {
    if (auto text = refusal_text(answer, false)) return fail(std::move(*text));
    return fail(std::string(kWrongCredentials));
  }
  auto token = answer.is_object() ? answer.find("token") : answer.end();
  if (!answer.is_object() || token == answer.end() || !token->is_string()) return fail(std::string(kNoToken));
  json employee = answer.value("employee", json(nullptr));

  Config connection{base, token->get<std::string>()};
  std::string today = state.today();
  auto stored = state.locked([&](PortalFields& fields) -> Result<void> {
    if (auto saved = save_config(fields.data_dir, connection); !saved) return saved;
    reset_day(fields, today);
    fields.config = std::move(connection);
    fields.last_sync.reset();
    fields.sync_error.reset();
    return {};
  });
  if (!stored) return stored.failure();
  return json{{"employee", std::move(employee)}};
}

}  // namespace pelicorva::portal
