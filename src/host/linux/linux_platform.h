#pragma once
#include "main/platform.h"

namespace pelicorva::host {

// The X11 probes of this desktop; a probe that is not available on this build is left empty.
shell::Platform linux_platform();

}  // namespace pelicorva::host
