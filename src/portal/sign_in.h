#pragma once
// Sign-in of the built-in pages: the employee's address, e-mail and password go to the office server,
// whose token becomes the saved connection.
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/result.h"
#include "portal/portal_state.h"

namespace pelicorva::portal {

// {"employee": value} on success, else the failure text; a failed sign-in changes nothing.
Result<nlohmann::json> portal_login(PortalState& state, std::string_view api_base, std::string_view email,
                                    const std::string& password);

}  // namespace pelicorva::portal
