#pragma once
// Reads a command's named arguments out of the page's JSON object with the framework's rules: required and
// optional keys (missing or null both mean none), exact JSON types, whole numbers within 32 bits. Every
// refusal comes back as the full text the page receives.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/result.h"

namespace pelicorva::host {

class CommandArgs {
 public:
  CommandArgs(std::string command, const nlohmann::json& args, bool bytes_payload = false)
      : command_(std::move(command)), args_(args), bytes_payload_(bytes_payload) {}

  Result<std::string> string(std::string_view key) const;
  Result<std::optional<std::string>> optional_string(std::string_view key) const;
  Result<std::int32_t> int32(std::string_view key) const;
  Result<bool> boolean(std::string_view key) const;
  Result<nlohmann::json> any(std::string_view key) const;
  Result<std::optional<nlohmann::json>> optional_any(std::string_view key) const;
  Result<std::vector<nlohmann::json>> array(std::string_view key) const;

  const std::string& command() const { return command_; }

  // The page's text for a refused argument, built from the reader's inner text.
  Failure refusal(std::string_view key, std::string_view inner) const;

 private:
  // The value under the key, none when missing or null, or the refusal for a bytes payload.
  Result<std::optional<nlohmann::json>> lookup(std::string_view key) const;
  template <class T, class Convert>
  Result<T> required(std::string_view key, Convert convert) const;
  template <class T, class Convert>
  Result<std::optional<T>> optional(std::string_view key, Convert convert) const;

  std::string command_;
  const nlohmann::json& args_;
  bool bytes_payload_;
};

// The JSON reader's description of a value, as used in its type errors ("string \"x\"", "integer `5`").
std::string describe_json_value(const nlohmann::json& value);

}  // namespace pelicorva::host
