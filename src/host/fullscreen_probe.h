#pragma once

namespace pelicorva::host {

// Whether another program's full-screen window is in front.
class FullscreenProbe {
 public:
  virtual ~FullscreenProbe() = default;
  virtual bool foreground_is_fullscreen() = 0;
};

}  // namespace pelicorva::host
