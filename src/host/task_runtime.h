#pragma once
// The multi-threaded task runtime: spawned tasks run on worker threads, each task may block (network
// requests, fixed sleeps through the runtime's clock). A worker is added whenever every existing one is
// busy, so a long-lived loop never starves a command; idle workers are reused.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "host/clock.h"

namespace pelicorva::host {

class TaskRuntime {
 public:
  using Task = std::function<void()>;

  explicit TaskRuntime(std::shared_ptr<Clock> clock, std::size_t max_workers = 64);
  // Workers still inside a task are left to finish on their own; idle workers end.
  ~TaskRuntime();
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  // Starts the task and returns at once; the task is never awaited or cancelled by its starter.
  void spawn(Task task);
  void sleep_for(std::chrono::milliseconds duration) { clock_->sleep_for(duration); }
  Clock& clock() { return *clock_; }
  std::shared_ptr<Clock> shared_clock() { return clock_; }

  // Waits until no task is queued or running (tests only: the program's loops never end).
  void wait_idle();

 private:
  struct Pool;
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Pool> pool_;
};

}  // namespace pelicorva::host
