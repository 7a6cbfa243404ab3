#pragma once
// What the activity record looks like to the office server (the upload, with merged stretches and clock
// labels) and to the pages (today's summary as held in memory).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "portal/day.h"
#include "portal/portal_state.h"

namespace pelicorva::portal {

// "HH:MM" of seconds since midnight; hours are not reduced modulo 24.
std::string clock_label(std::uint32_t seconds);

// The timeline merged into stretches: same kinds joined, blips under 60 s absorbed into the stretch before.
std::vector<Segment> merge_segments(const std::vector<Segment>& segments);

// ActivityPayload; none until the day has a first and last sighting.
std::optional<nlohmann::json> activity_payload(const Day& day);

// ActivitySummary, built under the state's lock. Never fails.
nlohmann::json activity_today(PortalState& state);

}  // namespace pelicorva::portal
