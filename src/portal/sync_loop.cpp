#include "portal/sync_loop.h"

#include <chrono>
#include <cstdio>

#include "portal/activity_summary.h"
#include "portal/atomic_file.h"
#include "portal/checkin.h"
#include "portal/local_time.h"
#include "portal/portal_request.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;

constexpr std::chrono::seconds kSamplePeriod{5};
constexpr std::uint32_t kSamplesPerPass = 12;
constexpr std::uint32_t kFirstCounter = 10;  // so the first pass follows the second sample
constexpr std::string_view kActivityPath = "/activity";

std::string hour_dot_minute(const LocalTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d", time.hour, time.minute);
  return text;
}

}  // namespace

SyncCopy take_sync_copy(PortalState& state) {
  return state.locked([](PortalFields& fields) {
    return SyncCopy{fields.config, fields.data_dir, fields.day, fields.day_generation};
  });
}

// Prepared without the lock; only the final rename happens under it, after the check.
void write_day_file(PortalState& state, const SyncCopy& copy) {
  auto staged = stage_file(copy.data_dir / day_file_name(copy.day.date), write_day(copy.day));
  if (!staged) return;
  state.locked([&](PortalFields& fields) {
    if (fields.day_generation == copy.day_generation) (void)staged->commit();
  });
}

// A check-in queued while this one was on its way stays queued.
void resend_checkin(PortalState& state, const SyncCopy& copy) {
  auto path = copy.data_dir / kPendingCheckinFileName;
  auto content = state.with_checkin_file([&] { return read_whole_file(path); });
  if (!content) return;
  json queued = json::parse(*content, nullptr, false);
  if (queued.is_discarded()) return;
  if (!portal_request(*copy.config, "POST", kCheckinPath, queued)) return;
  state.with_checkin_file([&] {
    if (read_whole_file(path) == content) (void)delete_file(path);
  });
}

void sync_pass(PortalState& state) {
  SyncCopy copy = take_sync_copy(state);
  write_day_file(state, copy);
  if (!copy.config) return;
  resend_checkin(state, copy);
  auto payload = activity_payload(copy.day);
  if (!payload) return;
  auto uploaded = portal_request(*copy.config, "POST", kActivityPath, *payload);
  std::string now = hour_dot_minute(local_now(state.clock()));
  state.locked([&](PortalFields& fields) {
    if (uploaded) {
      fields.last_sync = now;
      fields.sync_error.reset();
    } else {
      fields.sync_error = uploaded.error();
    }
  });
}

void sync_loop(std::shared_ptr<PortalState> state, DesktopProbes probes, host::TaskRuntime& runtime) {
  std::uint32_t counter = kFirstCounter;
  for (;;) {
    runtime.sleep_for(kSamplePeriod);
    state->locked([&](PortalFields& fields) { sample_foreground(fields, probes, state->clock()); });
    if (++counter < kSamplesPerPass) continue;
    counter = 0;
    sync_pass(*state);
  }
}

}  // namespace pelicorva::portal
