#pragma once
// The background loop of the activity record: a sample every 5 seconds and, about once a minute, a sync
// pass that writes the day file, resends a queued check-in and uploads the day's summary.
#include <memory>

#include "host/task_runtime.h"
#include "portal/portal_state.h"
#include "portal/sampler.h"

namespace pelicorva::portal {

// Runs for the life of the process; every wait goes through the runtime's clock.
void sync_loop(std::shared_ptr<PortalState> state, DesktopProbes probes, host::TaskRuntime& runtime);

// One sync pass (after every 12th sample): the copy, the day file, the check-in resend and the upload.
void sync_pass(PortalState& state);

// The pass's own copy of the state, taken under the lock; the rest of the pass works on it.
struct SyncCopy {
  std::optional<Config> config;
  std::filesystem::path data_dir;
  Day day;
  std::uint64_t day_generation = 0;
};
SyncCopy take_sync_copy(PortalState& state);
// Writes the copied day to its file unless the record was dropped (sign-out, disconnect, other account)
// after the copy was taken, so a deleted day file never comes back.
void write_day_file(PortalState& state, const SyncCopy& copy);
// Sends the queued check-in again; deletes it only if the file still holds what was sent.
void resend_checkin(PortalState& state, const SyncCopy& copy);

}  // namespace pelicorva::portal
