#pragma once
// The activity sample taken every 5 seconds: which program is in front, whether the user is idle, and
// how that extends today's record.
#include <memory>

#include "host/clock.h"
#include "host/foreground_probe.h"
#include "host/input_idle.h"
#include "portal/portal_state.h"

namespace pelicorva::portal {

// The desktop as the sampler sees it; a missing probe reads as "cannot tell".
struct DesktopProbes {
  std::shared_ptr<host::ForegroundProbe> foreground;
  std::shared_ptr<host::InputIdleClock> idle;
};

// One sample into the fields, which the caller holds locked for the whole call (the desktop queries
// included). Never fails.
void sample_foreground(PortalFields& fields, const DesktopProbes& probes, const host::Clock& clock);

}  // namespace pelicorva::portal
