/*
 * Converts a Day to and from its file. write_day builds compact JSON by hand in field order and
 * passes only strings that need escaping to the JSON library. parse_day reads through
 * parse_strict_json and refuses the whole file when a member is missing or mistyped, a number is
 * out of range, or a key repeats at the top level or inside a segment. Times of day and segment
 * bounds must fit 32 bits; app seconds must fit 64.
 */
#include "portal/day.h"

#include <algorithm>
#include <limits>

#include "portal/strict_json.h"

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;
constexpr std::uint64_t kMaxU32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMaxU64 = std::numeric_limits<std::uint64_t>::max();

void append_string(std::string& out, std::string_view text) {
  // Most names need no escaping; only those that do go through the JSON writer.
  bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
  });
  if (!plain) {
    // Invalid UTF-8 is replaced rather than thrown on, and ensure_ascii false keeps other
    // characters as UTF-8.
    out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void append_optional(std::string& out, const std::optional<std::uint32_t>& value) {
  // No value is written as null.
  out += value ? std::to_string(*value) : "null";
}

// "first_seen"/"last_seen": a whole number in range, null, or absent (both read as none).
bool read_time_of_day(const json& record, const char* name, std::optional<std::uint32_t>& out) {
  auto found = record.find(name);
  // A missing or null value leaves out empty; only a present value of the wrong kind refuses the
  // file.
  if (found == record.end() || found->is_null()) return true;
  auto n = whole_number(*found, kMaxU32);
  if (!n) return false;
  out = static_cast<std::uint32_t>(*n);
  return true;
}

std::optional<Segment> read_segment(const StrictJson& file, std::size_t index) {
  const json& item = file.value["segments"][index];
  // An item that is not an object, or repeats a key, refuses the file.
  if (!item.is_object() || file.repeats_in("/segments/" + std::to_string(index))) return std::nullopt;
  auto kind = item.find("kind");
  auto start = item.find("start");
  auto end = item.find("end");
  if (kind == item.end() || start == item.end() || end == item.end() || !kind->is_string())
    return std::nullopt;
  auto start_n = whole_number(*start, kMaxU32);
  auto end_n = whole_number(*end, kMaxU32);
  // Start and end must each be a whole number within 32 bits.
  if (!start_n || !end_n) return std::nullopt;
  return Segment{kind->get<std::string>(), static_cast<std::uint32_t>(*start_n),
                 static_cast<std::uint32_t>(*end_n)};
}

}  // namespace

Day empty_day(std::string date) {
  Day day;
  day.date = std::move(date);
  return day;
}

std::string day_file_name(std::string_view date) {
  return "activity-" + std::string(date) + ".json";
}

std::string write_day(const Day& day) {
  std::string out;
  // An estimate of the final size, so the string rarely has to grow.
  out.reserve(64 + day.apps.size() * 48 + day.segments.size() * 40);
  out += "{\"date\":";
  append_string(out, day.date);
  out += ",\"first_seen\":";
  append_optional(out, day.first_seen);
  out += ",\"last_seen\":";
  append_optional(out, day.last_seen);
  out += ",\"apps\":{";
  bool first = true;
  // The map iterates in byte order of the names, so equal days produce identical files.
  for (const auto& [name, time] : day.apps) {
    if (!first) out += ',';
    first = false;
    append_string(out, name);
    out += ":[";
    append_string(out, time.category);
    out += ',';
    out += std::to_string(time.seconds);
    out += ']';
  }
  out += "},\"segments\":[";
  first = true;
  for (const auto& segment : day.segments) {
    if (!first) out += ',';
    first = false;
    out += "{\"kind\":";
    append_string(out, segment.kind);
    out += ",\"start\":";
    out += std::to_string(segment.start);
    out += ",\"end\":";
    out += std::to_string(segment.end);
    out += '}';
  }
  out += "]}";
  return out;
}

std::optional<Day> parse_day(std::string_view content) {
  auto file = parse_strict_json(content);
  // The top level must be an object with no repeated keys.
  if (!file || !file->value.is_object() || file->repeats_in("")) return std::nullopt;
  const json& record = file->value;
  auto date = record.find("date");
  auto apps = record.find("apps");
  auto segments = record.find("segments");
  if (date == record.end() || !date->is_string()) return std::nullopt;
  if (apps == record.end() || !apps->is_object()) return std::nullopt;
  if (segments == record.end() || !segments->is_array()) return std::nullopt;

  Day day;
  day.date = date->get<std::string>();
  if (!read_time_of_day(record, "first_seen", day.first_seen)) return std::nullopt;
  if (!read_time_of_day(record, "last_seen", day.last_seen)) return std::nullopt;
  // A name that occurs twice among the apps keeps its later value, which the reader already did.
  for (const auto& [name, value] : apps->items()) {
    // Each app must be a pair [category, seconds], such as ["work", 3600]; any other form refuses
    // the file.
    if (!value.is_array() || value.size() != 2 || !value[0].is_string()) return std::nullopt;
    auto seconds = whole_number(value[1], kMaxU64);
    if (!seconds) return std::nullopt;
    day.apps[name] = AppTime{value[0].get<std::string>(), *seconds};
  }
  for (std::size_t i = 0; i < segments->size(); ++i) {
    auto segment = read_segment(*file, i);
    // One bad segment refuses the whole day.
    if (!segment) return std::nullopt;
    day.segments.push_back(std::move(*segment));
  }
  return day;
}

nlohmann::json segment_to_json(const Segment& segment) {
  return json{{"kind", segment.kind}, {"start", segment.start}, {"end", segment.end}};
}

}  // namespace pelicorva::portal
