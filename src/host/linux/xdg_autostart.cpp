#include "host/linux/xdg_autostart.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace pelicorva::host::gtk {

std::string desktop_exec_value(const std::string& program) {
  // Inside a quoted argument, ", `, $ and \ take a backslash; the desktop file's own string escaping then
  // doubles every backslash.
  std::string quoted = "\"";
  for (char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';  // a literal percent sign, not a field code
    quoted += c;
  }
  quoted += '"';
  std::string escaped;
  for (char c : quoted) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

Result<std::filesystem::path> XdgAutostart::entry_path() const {
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (config_home && *config_home == '/') {
    base = config_home;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return fail("no configuration folder for the autostart entry");
  }
  return base / "autostart" / (identity_.identifier + ".desktop");
}

Result<void> XdgAutostart::enable() {
  auto path = entry_path();
  if (!path) return path.failure();
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return fail(error.message());
  // A replaced executable reads as "path (deleted)"; the entry names the path the new one lives at.
  constexpr std::string_view kDeleted = " (deleted)";
  if (program.ends_with(kDeleted)) program.resize(program.size() - kDeleted.size());
  if (program.find_first_of("\n\r") != std::string::npos) return fail("the program path cannot be written");
  std::filesystem::create_directories(path->parent_path(), error);
  if (error) return fail(error.message());
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + identity_.product_name +
                      "\nExec=" + desktop_exec_value(program) +
                      "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  GError* failure = nullptr;
  // Written to a temporary file and renamed over the old entry.
  if (!g_file_set_contents_full(path->c_str(), entry.data(), static_cast<gssize>(entry.size()),
                                G_FILE_SET_CONTENTS_CONSISTENT, 0644, &failure)) {
    std::string text = failure->message;
    g_error_free(failure);
    return fail(text);
  }
  return {};
}

Result<void> XdgAutostart::disable() {
  auto path = entry_path();
  if (!path) return path.failure();
  std::error_code error;
  std::filesystem::remove(*path, error);
  if (error) return fail(error.message());
  return {};
}

Result<bool> XdgAutostart::is_enabled() {
  auto path = entry_path();
  if (!path) return path.failure();
  std::error_code error;
  bool exists = std::filesystem::exists(*path, error);
  if (error) return fail(error.message());
  return exists;
}

}  // namespace pelicorva::host::gtk
