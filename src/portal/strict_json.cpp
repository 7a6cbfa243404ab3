#include "portal/strict_json.h"

#include <vector>

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;

std::string pointer_token(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Builds the value like the library's own reader, and records repeated member names on the way.
class RecordingReader {
 public:
  explicit RecordingReader(StrictJson& out) : out_(out) {}

  bool null() { return add(json(nullptr)); }
  bool boolean(bool v) { return add(json(v)); }
  bool number_integer(json::number_integer_t v) { return add(json(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return add(json(v)); }
  bool number_float(json::number_float_t v, const json::string_t&) { return add(json(v)); }
  bool string(json::string_t& v) { return add(json(std::move(v))); }
  bool binary(json::binary_t& v) { return add(json::binary(std::move(v))); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(json::string_t& name) {
    Frame& top = stack_.back();
    if (top.value->contains(name)) out_.repeated.emplace(top.pointer, name);
    top.key = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Frame {
    json* value;
    std::string pointer;
    std::string key;
  };

  // Places the value in the open container (or as the root) and returns where it landed with its pointer.
  std::pair<json*, std::string> place(json value) {
    if (stack_.empty()) {
      out_.value = std::move(value);
      return {&out_.value, ""};
    }
    Frame& top = stack_.back();
    if (top.value->is_array()) {
      std::string pointer = top.pointer + "/" + std::to_string(top.value->size());
      top.value->push_back(std::move(value));
      return {&top.value->back(), pointer};
    }
    json& slot = (*top.value)[top.key];
    slot = std::move(value);
    return {&slot, top.pointer + "/" + pointer_token(top.key)};
  }
  bool add(json value) {
    place(std::move(value));
    return true;
  }
  bool open(json container) {
    auto [where, pointer] = place(std::move(container));
    stack_.push_back(Frame{where, std::move(pointer), {}});
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  StrictJson& out_;
  std::vector<Frame> stack_;
};

}  // namespace

bool StrictJson::repeats_in(const std::string& object_pointer) const {
  auto found = repeated.lower_bound({object_pointer, ""});
  return found != repeated.end() && found->first == object_pointer;
}

std::optional<StrictJson> parse_strict_json(std::string_view text) {
  // The library would skip a byte-order mark; a stored record never starts with one.
  if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  StrictJson out;
  RecordingReader reader(out);
  bool ok = false;
  try {
    ok = json::sax_parse(text, &reader, json::input_format_t::json, true);
  } catch (const json::exception&) {
    ok = false;
  }
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::uint64_t> whole_number(const nlohmann::json& value, std::uint64_t max) {
  std::uint64_t n = 0;
  if (value.is_number_unsigned()) {
    n = value.get<std::uint64_t>();
  } else if (value.is_number_integer()) {
    auto signed_value = value.get<std::int64_t>();
    if (signed_value < 0) return std::nullopt;
    n = static_cast<std::uint64_t>(signed_value);
  } else {
    return std::nullopt;
  }
  if (n > max) return std::nullopt;
  return n;
}

}  // namespace pelicorva::portal
