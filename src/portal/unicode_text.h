#pragma once
// Unicode helpers for the texts the pages and the desktop hand us: white space and control characters by
// code point, trimming, lower-casing, and repair of byte strings that are not valid UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace pelicorva::portal {

// The code points of the text; none when it is not valid UTF-8.
std::optional<std::u32string> decode_utf8(std::string_view text);
bool is_valid_utf8(std::string_view text);
// Invalid sequences become U+FFFD.
std::string repair_utf8(std::string_view bytes);

// Unicode White_Space property.
bool is_white_space(char32_t c);
// U+0000 to U+001F and U+007F to U+009F.
bool is_control(char32_t c);

// The text without white space at either end (valid UTF-8 expected; invalid bytes are never white space).
std::string_view trim_white_space(std::string_view text);
// True when the text is empty or only white space.
bool is_blank(std::string_view text);

// Every letter lower-cased by the Unicode simple case mapping.
std::string to_lower(std::string_view text);

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

}  // namespace pelicorva::portal
