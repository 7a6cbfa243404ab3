/*
 * Commands the pages use to reach the office server. Each takes a connection snapshot and fails
 * with kNotConnected when there is none, then goes through portal_request. portal_api passes any
 * request through after checking its path and method. The other commands fix their own paths, and
 * submit_program_update encodes the program id as one segment. portal_status reports failures
 * inside its JSON.
 */
#include "portal/data_commands.h"

#include <algorithm>
#include <array>

#include "portal/address.h"
#include "portal/portal_request.h"
#include "portal/unicode_text.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;

// Refusal texts returned to the pages as failures.
constexpr std::string_view kBadPath = "Alamat permintaan tidak valid.";
constexpr std::string_view kUnknownMethod = "Jenis permintaan tidak dikenal.";
constexpr std::array<std::string_view, 5> kMethods{"GET", "POST", "PUT", "PATCH", "DELETE"};

// A path must start with '/', contain no ".." or backslash, be valid UTF-8 and hold no white space
// or control character: "/me" passes, "/a/../b" and "/a b" do not.
bool acceptable_path(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  // The ".." test covers the whole text, so "/a..b" is refused as well.
  if (path.find("..") != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
  auto code_points = decode_utf8(path);
  if (!code_points) return false;
  return std::none_of(code_points->begin(), code_points->end(),
                      [](char32_t c) { return is_white_space(c) || is_control(c); });
}

// Only ASCII letters change, so "post" matches "POST".
std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

Result<json> get_while_connected(PortalState& state, std::string_view path) {
  auto connection = connection_snapshot(state);
  if (!connection) return fail(std::string(kNotConnected));
  return portal_request(*connection, "GET", path, std::nullopt);
}

}  // namespace

std::string unknown_method_error() {
  return std::string(kUnknownMethod);
}

Result<json> portal_api(PortalState& state, const std::string& method, const std::string& path,
                        const std::optional<json>& body) {
  auto connection = connection_snapshot(state);
  // The connection is checked before the path and method, so "not connected" comes first.
  if (!connection) return fail(std::string(kNotConnected));
  if (!acceptable_path(path)) return fail(std::string(kBadPath));
  std::string upper = ascii_upper(method);
  if (std::find(kMethods.begin(), kMethods.end(), upper) == kMethods.end())
    return fail(unknown_method_error());
  std::optional<json> sent = body;
  // A JSON null body counts as no body, and a POST without one sends an empty object.
  if (sent && sent->is_null()) sent.reset();
  if (!sent && upper == "POST") sent = json::object();
  return portal_request(*connection, upper, path, sent);
}

Result<json> hub_summary(PortalState& state) {
  return get_while_connected(state, "/hub");
}

Result<json> list_programs(PortalState& state) {
  return get_while_connected(state, "/programs");
}

Result<json> submit_program_update(PortalState& state, const std::string& id, std::int32_t progress,
                                   const std::optional<std::string>& note,
                                   const std::vector<json>& milestones) {
  auto connection = connection_snapshot(state);
  if (!connection) return fail(std::string(kNotConnected));
  json body = json::object();
  body["progress"] = progress;
  // A blank note is sent as null.
  body["note"] = note && !is_blank(*note) ? json(*note) : json(nullptr);
  body["milestones"] = milestones;
  // The id is one path segment, whatever it holds, so it cannot reach past /programs/.
  return portal_request(*connection, "POST", "/programs/" + encode_path_segment(id) + "/updates", body);
}

json portal_status(PortalState& state) {
  auto connection = connection_snapshot(state);
  if (!connection) return json{{"configured", false}, {"connected", false}};
  auto me = portal_request(*connection, "GET", "/me", std::nullopt);
  if (!me) return json{{"configured", true}, {"connected", false}, {"error", me.error()}};
  return json{{"configured", true}, {"connected", true}, {"me", *me}};
}

}  // namespace pelicorva::portal
