#pragma once
#include <optional>
#include <string>

namespace pelicorva::host {

// Which program the user has in front.
class ForegroundProbe {
 public:
  virtual ~ForegroundProbe() = default;
  // The executable path of the program that owns the active window; none when there is no active window or
  // its program cannot be told.
  virtual std::optional<std::string> foreground_executable() = 0;
};

}  // namespace pelicorva::host
