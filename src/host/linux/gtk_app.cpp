#include "host/app_runner.h"

namespace pelicorva::host {

Result<void> run_app(AppContext, AppHandlers) {
  return fail("the desktop layer is not built yet");
}

}  // namespace pelicorva::host
