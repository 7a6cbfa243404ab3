#pragma once
// Launch at login for the current user: an XDG autostart entry that starts this executable without
// arguments.
#include <filesystem>

#include "host/result.h"

namespace pelicorva::host {

class Autostart {
 public:
  virtual ~Autostart() = default;
  virtual Result<void> enable() = 0;
  virtual Result<void> disable() = 0;
  virtual Result<bool> is_enabled() = 0;
};

}  // namespace pelicorva::host
