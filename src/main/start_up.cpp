#include "main/start_up.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace pelicorva::shell {
namespace {

constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;
constexpr int kStartFailureStatus = 101;
constexpr const char* kNoThread = "unable to create thread with 8MiB stack";
constexpr const char* kContextPanicked = "the generated application context panicked during creation";

struct ContextJob {
  std::optional<host::AppContext> context;
  std::string failure;
};

void* build_on_thread(void* raw) {
  auto* job = static_cast<ContextJob*>(raw);
  try {
    auto built = host::build_context(host::embedded_assets(), host::compiled_config());
    if (built) {
      job->context = std::move(built).value();
    } else {
      job->failure = built.error();
    }
  } catch (const std::exception& error) {
    job->failure = error.what();
  } catch (...) {
    job->failure = "unknown failure";
  }
  return nullptr;
}

[[noreturn]] void die(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::exit(kStartFailureStatus);
}

}  // namespace

host::AppContext build_context_or_exit() {
  ContextJob job;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextStackBytes);
  pthread_t thread;
  int error = pthread_create(&thread, &attributes, build_on_thread, &job);
  pthread_attr_destroy(&attributes);
  if (error != 0) die(std::string(kNoThread) + ": " + std::strerror(error));
  pthread_join(thread, nullptr);
  if (!job.context) die(std::string(kContextPanicked) + ": " + job.failure);
  return std::move(*job.context);
}

}  // namespace pelicorva::shell
