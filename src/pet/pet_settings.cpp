#include "pet/pet_settings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "host/command_args.h"
#include "host/text.h"

namespace pelicorva::pet {
namespace {

constexpr std::array<std::string_view, 4> kFieldNames = {"enabled", "mode", "size", "gravity"};

// The JSON reader's own texts for a value of the wrong shape.
constexpr std::string_view kInvalidType = "invalid type: {}, expected {}";
constexpr std::string_view kExpectStruct = "struct PetSettings";
constexpr std::string_view kExpectBool = "a boolean";
constexpr std::string_view kExpectString = "a string";
constexpr std::string_view kInvalidLength = "invalid length {}, expected fewer elements in array";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUnexpectedMark = "expected value at line 1 column 1";
constexpr std::string_view kDuplicateField = "duplicate field `{}`";

Failure invalid_type(const nlohmann::json& value, std::string_view expected) {
  return fail(fill(kInvalidType, {host::describe_json_value(value), expected}));
}

Result<bool> read_bool(const nlohmann::json& value) {
  if (!value.is_boolean()) return invalid_type(value, kExpectBool);
  return value.get<bool>();
}

Result<std::string> read_string(const nlohmann::json& value) {
  if (!value.is_string()) return invalid_type(value, kExpectString);
  return value.get<std::string>();
}

// Sets the field at that place in field order from the value.
Result<void> read_field(PetSettings& settings, std::size_t field, const nlohmann::json& value) {
  if (field == 0) {
    auto flag = read_bool(value);
    if (!flag) return flag.failure();
    settings.enabled = *flag;
    return {};
  }
  auto text = read_string(value);
  if (!text) return text.failure();
  std::string* targets[] = {nullptr, &settings.mode, &settings.size, &settings.gravity};
  *targets[field] = std::move(text).value();
  return {};
}

bool one_of(std::string_view value, std::initializer_list<std::string_view> allowed) {
  for (auto candidate : allowed) {
    if (value == candidate) return true;
  }
  return false;
}

}  // namespace

PetSettings default_pet_settings() {
  return PetSettings{};
}

PetSettings normalize_pet_settings(PetSettings settings) {
  const PetSettings defaults = default_pet_settings();
  if (!one_of(settings.mode, {kModeWalk, kModeStay})) settings.mode = defaults.mode;
  if (!one_of(settings.size, {kSizeSmall, kSizeMedium, kSizeLarge})) settings.size = defaults.size;
  if (!one_of(settings.gravity, {kGravityTaskbar, kGravityFree})) settings.gravity = defaults.gravity;
  return settings;
}

Result<PetSettings> pet_settings_from_json(const nlohmann::json& value) {
  PetSettings settings = default_pet_settings();
  if (value.is_object()) {
    for (std::size_t field = 0; field < kFieldNames.size(); ++field) {
      auto found = value.find(kFieldNames[field]);
      if (found == value.end()) continue;
      if (auto read = read_field(settings, field, *found); !read) return read.failure();
    }
    return settings;
  }
  if (value.is_array()) {
    // The elements are read first and only then counted, as the reader does: [1,2,3,4,5] is refused for
    // its first element, not for its length.
    const std::size_t given = std::min(value.size(), kFieldNames.size());
    for (std::size_t field = 0; field < given; ++field) {
      if (auto read = read_field(settings, field, value[field]); !read) return read.failure();
    }
    if (value.size() > kFieldNames.size()) return fail(fill(kInvalidLength, {std::to_string(value.size())}));
    return settings;
  }
  return invalid_type(value, kExpectStruct);
}

Result<PetSettings> parse_pet_settings_text(std::string_view text) {
  // The parsed tree keeps only the last of repeated keys, so repeats of the record's own keys in the
  // top-level object are caught while parsing. Unknown keys may repeat: they are ignored anyway.
  std::set<std::string> seen;
  std::optional<std::string> duplicate;
  auto watch = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    if (event == nlohmann::json::parse_event_t::key && depth == 1 && parsed.is_string()) {
      const auto& key = parsed.get_ref<const std::string&>();
      bool known = false;
      for (auto name : kFieldNames) known = known || key == name;
      if (known && !seen.insert(key).second && !duplicate) duplicate = key;
    }
    return true;
  };
  // The reader skips a byte-order mark; the settings text is plain JSON and may not start with one.
  if (text.starts_with(kByteOrderMark)) return fail(std::string(kUnexpectedMark));
  nlohmann::json value;
  try {
    // Strict parse: one value, then only white space; invalid UTF-8 in strings is an error as well.
    value = nlohmann::json::parse(text.begin(), text.end(), watch, true, false);
  } catch (const nlohmann::json::parse_error& error) {
    return fail(error.what());
  }
  if (duplicate) return fail(fill(kDuplicateField, {*duplicate}));
  return pet_settings_from_json(value);
}

nlohmann::ordered_json pet_settings_json(const PetSettings& settings) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out[kFieldNames[0]] = settings.enabled;
  out[kFieldNames[1]] = settings.mode;
  out[kFieldNames[2]] = settings.size;
  out[kFieldNames[3]] = settings.gravity;
  return out;
}

}  // namespace pelicorva::pet
