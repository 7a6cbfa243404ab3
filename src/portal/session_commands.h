#pragma once
// The plain commands of the connection: the web version's hand-over of its sign-in, sign-out without a
// server call, pausing the activity record, and opening an address in the system browser.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/result.h"
#include "portal/portal_state.h"

namespace pelicorva::portal {

// `caller_url` is the address of the calling page: the hand-over is taken only for the page's own origin.
Result<void> desktop_session(PortalState& state, const std::optional<std::string>& caller_url,
                             std::string_view api_base, const std::optional<std::string>& token);
void portal_logout(PortalState& state);
void set_tracking_paused(PortalState& state, bool paused);

// Starts the desktop's handler for the address; fails with the system's text when it cannot start.
using DesktopOpener = std::function<Result<void>(const std::string& address)>;
Result<void> open_external(std::string_view url, const DesktopOpener& opener);
Result<void> open_external(std::string_view url);

}  // namespace pelicorva::portal
