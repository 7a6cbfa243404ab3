#include "portal/program_names.h"

#include <algorithm>
#include <array>

#include "portal/unicode_text.h"

namespace pelicorva::portal {
namespace {

constexpr std::string_view kWork = "work";
constexpr std::string_view kOther = "other";

struct DisplayName {
  std::string_view key;  // the lower-cased file stem
  std::string_view name;
};

// exe_display_names: the names shown and stored for the programs employees use most.
constexpr std::array<DisplayName, 23> kExeDisplayNames{{
    {"excel", "Microsoft Excel"},
    {"winword", "Microsoft Word"},
    {"powerpnt", "PowerPoint"},
    {"outlook", "Outlook"},
    {"olk", "Outlook"},
    {"ms-teams", "Microsoft Teams"},
    {"teams", "Microsoft Teams"},
    {"chrome", "Chrome"},
    {"msedge", "Microsoft Edge"},
    {"firefox", "Firefox"},
    {"explorer", "File Explorer"},
    {"code", "VS Code"},
    {"notepad", "Notepad"},
    {"acrobat", "Adobe Acrobat"},
    {"zoom", "Zoom"},
    {"pelicorva-home", "Pelicorva Portal"},
    {"whatsapp", "WhatsApp"},
    {"whatsapp.root", "WhatsApp"},
    {"telegram", "Telegram"},
    {"spotify", "Spotify"},
    {"discord", "Discord"},
    {"steam", "Steam"},
    {"vlc", "VLC"},
}};

// The category comes from the key alone, so a program outside the table counts as work.
constexpr std::array<std::string_view, 7> kOtherKeys{"vlc",      "steam",    "spotify",      "discord",
                                                     "whatsapp", "telegram", "whatsapp.root"};

}  // namespace

std::optional<std::string> file_stem(std::string_view path) {
  auto slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  // A leading dot starts a hidden name, not an extension.
  auto dot = name.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

std::optional<ProgramName> name_program(std::string_view executable_path) {
  auto stem = file_stem(executable_path);
  if (!stem) return std::nullopt;
  std::string key = to_lower(*stem);
  auto known = std::find_if(kExeDisplayNames.begin(), kExeDisplayNames.end(),
                            [&](const DisplayName& row) { return row.key == key; });
  bool other = std::find(kOtherKeys.begin(), kOtherKeys.end(), key) != kOtherKeys.end();
  return ProgramName{known != kExeDisplayNames.end() ? std::string(known->name) : std::move(*stem),
                     std::string(other ? kOther : kWork)};
}

}  // namespace pelicorva::portal
