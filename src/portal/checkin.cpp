/*
 * Builds the check-in JSON and sends it. submit_checkin takes a connection snapshot, forms the
 * payload with the current local time and posts it. On success it deletes the queued file; on
 * failure it writes this payload as that file, so a newer failure replaces an older queued
 * check-in. Both file actions run through state.with_checkin_file. rfc3339 formats the payload's
 * timestamp.
 */
#include "portal/checkin.h"

#include <cstdio>
#include <cstdlib>

#include "portal/atomic_file.h"
#include "portal/portal_request.h"
#include "portal/unicode_text.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;

// Absent text is written as JSON null, so the key is always present.
json optional_text(const std::optional<std::string>& text) {
  return text ? json(*text) : json(nullptr);
}

}  // namespace

std::string rfc3339(const LocalTime& time) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  std::string out = text;
  // The shortest exact precision is used: 5000000 ns gives ".005", 5000 ns ".000005", 5 ns
  // ".000000005".
  if (time.nanosecond != 0) {
    if (time.nanosecond % 1'000'000 == 0)
      std::snprintf(text, sizeof text, ".%03lld", static_cast<long long>(time.nanosecond / 1'000'000));
    else if (time.nanosecond % 1'000 == 0)
      std::snprintf(text, sizeof text, ".%06lld", static_cast<long long>(time.nanosecond / 1'000));
    else
      std::snprintf(text, sizeof text, ".%09lld", static_cast<long long>(time.nanosecond));
    out += text;
  }
  // The sign comes from the seconds, the hours and minutes from their absolute value: -19800 s is
  // 330 minutes, printed "-05:30".
  long offset_minutes = std::labs(time.utc_offset_seconds) / 60;
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", time.utc_offset_seconds < 0 ? '-' : '+',
                offset_minutes / 60, offset_minutes % 60);
  return out + text;
}

json checkin_payload(const std::string& mood, const std::optional<std::string>& word,
                     const std::optional<std::string>& note, const std::optional<std::string>& selfie,
                     const LocalTime& now) {
  json payload = json::object();
  payload["face_verified"] = selfie.has_value();
  payload["mood"] = mood;
  // A blank note is sent as null, the same as no note.
  payload["note"] = note && !is_blank(*note) ? json(*note) : json(nullptr);
  payload["selfie_jpeg_base64"] = optional_text(selfie);
  payload["timestamp"] = rfc3339(now);
  payload["word"] = optional_text(word);
  return payload;
}

json submit_checkin(PortalState& state, const std::string& mood, const std::optional<std::string>& word,
                    const std::optional<std::string>& note, const std::optional<std::string>& selfie) {
  auto connection = connection_snapshot(state);
  if (!connection) return json{{"configured", false}, {"sent", false}};
  json payload = checkin_payload(mood, word, note, selfie, local_now(state.clock()));
  // Only the queue path is read under the lock; the request runs without it.
  auto queue = state.locked([](PortalFields& fields) { return fields.data_dir / kPendingCheckinFileName; });

  auto sent = portal_request(*connection, "POST", kCheckinPath, payload);
  if (sent) {
    // A successful send removes the queued file, whatever check-in it held.
    state.with_checkin_file([&] { (void)delete_file(queue); });
    return json{{"configured", true}, {"sent", true}};
  }
  // Kept for the sync loop; a folder that cannot be written loses it, and the page is told it was queued.
  state.with_checkin_file([&] { (void)write_file_atomically(queue, compact_json(payload)); });
  return json{{"configured", true}, {"error", sent.error()}, {"queued", true}, {"sent", false}};
}

}  // namespace pelicorva::portal
