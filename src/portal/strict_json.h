#pragma once
// Reads a stored record: one JSON value followed only by JSON white space, with the repeated member names
// noted (a plain JSON parse silently keeps one of them, but some of our records must refuse them).
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace pelicorva::portal {

struct StrictJson {
  nlohmann::json value;  // a repeated member keeps its later value
  // (JSON pointer of the object, member name) for every member name that occurred more than once.
  std::set<std::pair<std::string, std::string>> repeated;

  bool repeats_in(const std::string& object_pointer) const;
  bool repeats(const std::string& object_pointer, const std::string& member) const {
    return repeated.contains({object_pointer, member});
  }
};

// None when the text is not one JSON value (in UTF-8, without a byte-order mark) followed by nothing but
// spaces, tabs, carriage returns and line feeds.
std::optional<StrictJson> parse_strict_json(std::string_view text);

// A whole JSON number within 0..max (floats such as 5.0 are not whole numbers here).
std::optional<std::uint64_t> whole_number(const nlohmann::json& value, std::uint64_t max);

}  // namespace pelicorva::portal
