#include "portal/portal_state.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "portal/atomic_file.h"
#include "portal/local_time.h"
#include "portal/strict_json.h"
#include "portal/unicode_text.h"

namespace pelicorva::portal {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kApiBaseVariable = "PELICORVA_API_BASE";
constexpr const char* kTokenVariable = "PELICORVA_TOKEN";
constexpr std::string_view kFallbackFolder = "pelicorva-portal";
constexpr std::string_view kCannotSave = "Sambungan tidak bisa disimpan di laptop ini.";

fs::path resolve_data_folder(std::optional<fs::path> data_folder) {
  if (data_folder) return *data_folder;
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error);
  if (error) temp = "/tmp";
  return temp / kFallbackFolder;
}

// Both variables set and valid UTF-8 replace the saved connection for this run, taken as they are.
std::optional<Config> environment_override() {
  const char* base = std::getenv(kApiBaseVariable);
  const char* token = std::getenv(kTokenVariable);
  if (!base || !token || !is_valid_utf8(base) || !is_valid_utf8(token)) return std::nullopt;
  return Config{base, token};
}

Day todays_record(const fs::path& folder, const std::string& today) {
  if (auto content = read_whole_file(folder / day_file_name(today))) {
    if (auto day = parse_day(*content); day && day->date == today) return std::move(*day);
  }
  return empty_day(today);
}

}  // namespace

void reset_day(PortalFields& fields, std::string today) {
  fields.day = empty_day(std::move(today));
  ++fields.day_generation;
}

std::string PortalState::today() const {
  return today_string(*clock_);
}

std::string write_config(const Config& config) {
  return json{{"api_base", config.api_base}, {"token", config.token}}.dump(-1, ' ', false,
                                                                           json::error_handler_t::replace);
}

std::optional<Config> parse_config(std::string_view content) {
  auto file = parse_strict_json(content);
  if (!file || !file->value.is_object()) return std::nullopt;
  if (file->repeats("", "api_base") || file->repeats("", "token")) return std::nullopt;
  const json& record = file->value;
  auto base = record.find("api_base");
  auto token = record.find("token");
  if (base == record.end() || token == record.end() || !base->is_string() || !token->is_string())
    return std::nullopt;
  return Config{base->get<std::string>(), token->get<std::string>()};
}

Result<void> save_config(const fs::path& folder, const Config& config) {
  if (!write_file_atomically(folder / kConfigFileName, write_config(config)))
    return fail(std::string(kCannotSave));
  return {};
}

std::string strip_trailing_slashes(std::string_view address) {
  while (address.ends_with('/')) address.remove_suffix(1);
  return std::string(address);
}

std::shared_ptr<PortalState> init_portal_state(std::optional<fs::path> data_folder,
                                               std::shared_ptr<host::Clock> clock) {
  PortalFields fields;
  fields.data_dir = resolve_data_folder(std::move(data_folder));
  (void)create_private_folder(fields.data_dir);
  if (auto content = read_whole_file(fields.data_dir / kConfigFileName))
    fields.config = parse_config(*content);
  if (auto override_config = environment_override()) fields.config = std::move(override_config);
  if (fields.config) fields.config->api_base = strip_trailing_slashes(fields.config->api_base);
  fields.day = todays_record(fields.data_dir, today_string(*clock));
  return std::make_shared<PortalState>(std::move(fields), std::move(clock));
}

std::shared_ptr<PortalState> init_portal_state(host::App& app) {
  return init_portal_state(app.data_dir(), app.tasks().shared_clock());
}

std::optional<Config> connection_snapshot(PortalState& state) {
  return state.locked([](PortalFields& fields) { return fields.config; });
}

}  // namespace pelicorva::portal
