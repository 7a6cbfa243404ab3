#pragma once
// The daily check-in: sent to the office server, or kept as the one queued check-in in
// pending-checkin.json for the sync loop to send again.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "portal/local_time.h"
#include "portal/portal_state.h"

namespace pelicorva::portal {

inline constexpr std::string_view kCheckinPath = "/checkins";

// CheckinPayload, keys in byte order.
nlohmann::json checkin_payload(const std::string& mood, const std::optional<std::string>& word,
                               const std::optional<std::string>& note,
                               const std::optional<std::string>& selfie, const LocalTime& now);

// Local RFC 3339 time: a fraction only when it is not zero (3, 6 or 9 digits), the offset never as Z.
std::string rfc3339(const LocalTime& time);

// Never fails: {"configured", "sent"} or, when sending failed, also {"error", "queued"}.
nlohmann::json submit_checkin(PortalState& state, const std::string& mood,
                              const std::optional<std::string>& word, const std::optional<std::string>& note,
                              const std::optional<std::string>& selfie);

}  // namespace pelicorva::portal
