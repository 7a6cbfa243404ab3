#pragma once
// The record that steers the desktop pet, its defaults and normalisation, and the JSON forms in which it
// is read (an object by key or an array by position) and written (a compact object in field order).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/result.h"

namespace pelicorva::pet {

// The allowed values of the text fields, compared byte for byte.
inline constexpr std::string_view kModeWalk = "jalan";
inline constexpr std::string_view kModeStay = "diam";
inline constexpr std::string_view kSizeSmall = "kecil";
inline constexpr std::string_view kSizeMedium = "sedang";
inline constexpr std::string_view kSizeLarge = "besar";
inline constexpr std::string_view kGravityTaskbar = "taskbar";
inline constexpr std::string_view kGravityFree = "bebas";

struct PetSettings {
  bool enabled = false;
  std::string mode{kModeWalk};
  std::string size{kSizeMedium};
  std::string gravity{kGravityTaskbar};
  bool operator==(const PetSettings&) const = default;
};

PetSettings default_pet_settings();

// Texts outside their allowed sets take their field's default; `enabled` is kept.
PetSettings normalize_pet_settings(PetSettings settings);

// Reads an already parsed value (object or array form). The failure is the JSON reader's text, which a
// command refusal carries to the page. Values are not normalised here.
Result<PetSettings> pet_settings_from_json(const nlohmann::json& value);

// Reads a whole settings text: exactly one JSON value, optional white space after it, no key of the
// record given twice. Values are not normalised here.
Result<PetSettings> parse_pet_settings_text(std::string_view text);

// The record as an object with its keys in field order.
nlohmann::ordered_json pet_settings_json(const PetSettings& settings);

}  // namespace pelicorva::pet
