#pragma once
// The one shared record of the portal connection: the data folder, today's activity, the saved
// connection, the outcome of the last upload and the tracking pause, behind one mutex.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "host/app.h"
#include "host/clock.h"
#include "host/result.h"
#include "portal/day.h"

namespace pelicorva::portal {

// The saved connection to the office server.
struct Config {
  std::string api_base;  // never ends in "/"
  std::string token;
  bool operator==(const Config&) const = default;
};

struct PortalFields {
  std::filesystem::path data_dir;
  Day day;
  std::optional<Config> config;
  std::optional<std::string> last_sync;   // "%H.%M" of the last accepted upload
  std::optional<std::string> sync_error;  // the text of the last failed upload
  bool paused = false;
  // Counts every replacement of `day` by a sign-in, sign-out or change of account (not the midnight
  // rollover), so a sync pass can tell that the record it copied has been dropped meanwhile.
  std::uint64_t day_generation = 0;
};

// Replaces the day with an empty one for today after a change of connection.
void reset_day(PortalFields& fields, std::string today);

class PortalState {
 public:
  PortalState(PortalFields fields, std::shared_ptr<host::Clock> clock)
      : fields_(std::move(fields)), clock_(std::move(clock)) {}
  PortalState(const PortalState&) = delete;
  PortalState& operator=(const PortalState&) = delete;

  // Runs the function with the lock held; the only way to reach the fields.
  template <class F>
  decltype(auto) locked(F&& f) {
    std::lock_guard lock(mutex_);
    return f(fields_);
  }

  // Runs the function while holding the lock of pending-checkin.json, which is separate from the state's
  // lock and never held together with it: writers and the resend's delete-if-unchanged take it in turn.
  template <class F>
  decltype(auto) with_checkin_file(F&& f) {
    std::lock_guard lock(checkin_file_mutex_);
    return f();
  }

  // The runtime's clock, for today's date and the time of day; fixed for the life of the state.
  const host::Clock& clock() const { return *clock_; }
  std::string today() const;

 private:
  std::mutex mutex_;
  std::mutex checkin_file_mutex_;
  PortalFields fields_;
  std::shared_ptr<host::Clock> clock_;
};

inline constexpr std::string_view kConfigFileName = "portal.json";
inline constexpr std::string_view kPendingCheckinFileName = "pending-checkin.json";

// portal.json: {"api_base":"…","token":"…"}, compact, keys in byte order.
std::string write_config(const Config& config);
// None unless the text is one JSON object holding "api_base" and "token" once each, as strings.
std::optional<Config> parse_config(std::string_view content);

// Writes portal.json in the folder; fails with "Sambungan tidak bisa disimpan di laptop ini.".
Result<void> save_config(const std::filesystem::path& folder, const Config& config);

// Removes every trailing "/".
std::string strip_trailing_slashes(std::string_view address);

// Builds the state at start-up from the data folder (none when the platform cannot name one), the saved
// connection, the two environment overrides and today's day file.
std::shared_ptr<PortalState> init_portal_state(std::optional<std::filesystem::path> data_folder,
                                               std::shared_ptr<host::Clock> clock);
std::shared_ptr<PortalState> init_portal_state(host::App& app);

// A copy of the saved connection, taken under the lock.
std::optional<Config> connection_snapshot(PortalState& state);

}  // namespace pelicorva::portal
