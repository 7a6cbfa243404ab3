#pragma once
// The commands that reach the office server's employee API for the pages: a pass-through for any request,
// the hub summary, the programs and their updates, and the connection status.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/result.h"
#include "portal/portal_state.h"

namespace pelicorva::portal {

Result<nlohmann::json> portal_api(PortalState& state, const std::string& method, const std::string& path,
                                  const std::optional<nlohmann::json>& body);
Result<nlohmann::json> hub_summary(PortalState& state);
Result<nlohmann::json> list_programs(PortalState& state);
Result<nlohmann::json> submit_program_update(PortalState& state, const std::string& id, std::int32_t progress,
                                             const std::optional<std::string>& note,
                                             const std::vector<nlohmann::json>& milestones);
// Never fails: {"configured", "connected", and "me" or "error"}.
nlohmann::json portal_status(PortalState& state);

// unknown_method_error: the refusal of a method outside GET, POST, PUT, PATCH and DELETE.
std::string unknown_method_error();

}  // namespace pelicorva::portal
