#include "host/linux/linux_platform.h"

namespace pelicorva::host {

shell::Platform linux_platform() {
  shell::Platform platform;
  return platform;
}

}  // namespace pelicorva::host
