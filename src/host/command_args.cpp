/*
 * Converts a command's JSON arguments into typed values. Each public reader pairs one converter
 * with `required` or `optional`. Both go through `lookup`, which refuses every key when the call
 * carried a bytes payload, and which treats a missing key or a null as none. A converter's error
 * becomes the inner text of a refusal that names the key and the command. `describe_json_value`
 * words a value the way the type errors quote it.
 */
#include "host/command_args.h"

#include <cstdint>

#include "host/text.h"

namespace pelicorva::host {
namespace {

// Placeholders in order: the key, the command, the inner text.
constexpr std::string_view kInvalidArgs = "invalid args `{}` for command `{}`: {}";
constexpr std::string_view kMissingKey = "command {} missing required key {}";
constexpr std::string_view kBytesPayload =
    "command {} expected a value for key {} but the IPC call used a bytes payload";

std::string type_error(const nlohmann::json& value, std::string_view expected) {
  return "invalid type: " + describe_json_value(value) + ", expected " + std::string(expected);
}

Result<std::string> to_string(const nlohmann::json& value) {
  if (!value.is_string()) return fail(type_error(value, "a string"));
  return value.get<std::string>();
}

Result<bool> to_bool(const nlohmann::json& value) {
  if (!value.is_boolean()) return fail(type_error(value, "a boolean"));
  return value.get<bool>();
}

Result<std::int32_t> to_int32(const nlohmann::json& value) {
  constexpr std::string_view kExpected = "i32";
  // `is_number_integer` is also true for unsigned values, so this branch must come first. Reading
  // a large unsigned value as int64 could otherwise wrap negative.
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(INT32_MAX))
      return fail("invalid value: integer `" + std::to_string(n) + "`, expected " + std::string(kExpected));
    return static_cast<std::int32_t>(n);
  }
  if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX)
      return fail("invalid value: integer `" + std::to_string(n) + "`, expected " + std::string(kExpected));
    return static_cast<std::int32_t>(n);
  }
  // Floats land here even when whole: 5.0 gives "invalid type: floating point `5.0`, expected
  // i32".
  return fail(type_error(value, kExpected));
}

Result<nlohmann::json> to_any(const nlohmann::json& value) {
  // Accepts anything, null included. So `any` succeeds with null on an explicit null but fails on
  // a missing key.
  return value;
}

Result<std::vector<nlohmann::json>> to_array(const nlohmann::json& value) {
  if (!value.is_array()) return fail(type_error(value, "a sequence"));
  return value.get<std::vector<nlohmann::json>>();
}

}  // namespace

std::string describe_json_value(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case nlohmann::json::value_t::number_integer:
      return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case nlohmann::json::value_t::number_unsigned:
      return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case nlohmann::json::value_t::number_float:
      return "floating point `" + value.dump() + "`";
    case nlohmann::json::value_t::string:
      // Re-dumping adds quotes and escapes, so "x" is described as string "x".
      return "string " + nlohmann::json(value.get<std::string>()).dump();
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    default:
      return "value";
  }
}

Failure CommandArgs::refusal(std::string_view key, std::string_view inner) const {
  return fail(fill(kInvalidArgs, {key, command_, inner}));
}

Result<std::optional<nlohmann::json>> CommandArgs::lookup(std::string_view key) const {
  // With a bytes payload, every key is refused, optional ones too.
  if (bytes_payload_) return refusal(key, fill(kBytesPayload, {command_, key}));
  // Arguments that are not an object have no keys: required readers report the key as missing, and
  // optional readers return none.
  if (!args_.is_object()) return std::optional<nlohmann::json>{};
  auto found = args_.find(key);
  if (found == args_.end() || found->is_null()) return std::optional<nlohmann::json>{};
  return std::optional<nlohmann::json>{*found};
}

template <class T, class Convert>
Result<T> CommandArgs::required(std::string_view key, Convert convert) const {
  auto found = lookup(key);
  if (!found) return found.failure();
  if (!found->has_value()) {
    // A required null is a value of the wrong type, not a missing key.
    if (args_.is_object() && args_.contains(key)) {
      auto from_null = convert(nullptr);
      if (!from_null) return refusal(key, from_null.error());
      return std::move(from_null).value();
    }
    return refusal(key, fill(kMissingKey, {command_, key}));
  }
  auto converted = convert(**found);
  if (!converted) return refusal(key, converted.error());
  return std::move(converted).value();
}

template <class T, class Convert>
Result<std::optional<T>> CommandArgs::optional(std::string_view key, Convert convert) const {
  auto found = lookup(key);
  if (!found) return found.failure();
  // Missing or null returns none without calling the converter, so `optional_any` never yields a
  // null.
  if (!found->has_value()) return std::optional<T>{};
  auto converted = convert(**found);
  if (!converted) return refusal(key, converted.error());
  return std::optional<T>{std::move(converted).value()};
}

Result<std::string> CommandArgs::string(std::string_view key) const {
  return required<std::string>(key, to_string);
}
Result<std::optional<std::string>> CommandArgs::optional_string(std::string_view key) const {
  return optional<std::string>(key, to_string);
}
Result<std::int32_t> CommandArgs::int32(std::string_view key) const {
  return required<std::int32_t>(key, to_int32);
}
Result<bool> CommandArgs::boolean(std::string_view key) const {
  return required<bool>(key, to_bool);
}
Result<nlohmann::json> CommandArgs::any(std::string_view key) const {
  return required<nlohmann::json>(key, to_any);
}
Result<std::optional<nlohmann::json>> CommandArgs::optional_any(std::string_view key) const {
  return optional<nlohmann::json>(key, to_any);
}
Result<std::vector<nlohmann::json>> CommandArgs::array(std::string_view key) const {
  return required<std::vector<nlohmann::json>>(key, to_array);
}

}  // namespace pelicorva::host
