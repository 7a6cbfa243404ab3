/*
 * A Pool shared by the runtime and its workers holds the task queue and the counters under one
 * mutex. spawn queues a task and either starts a detached worker or wakes a waiting one; work
 * takes tasks until stopping is set and the queue is empty; wait_idle blocks on idle until nothing
 * is queued or running.
 */
#include "host/task_runtime.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace pelicorva::host {

// Shared with the worker threads, which keep it alive after the runtime itself is gone.
struct TaskRuntime::Pool {
  std::mutex mutex;
  std::condition_variable work_ready;
  std::condition_variable idle;
  std::deque<Task> queue;
  std::size_t max_workers = 1;
  std::size_t workers = 0;
  std::size_t idle_workers = 0;
  std::size_t running = 0;
  bool stopping = false;

  static void work(const std::shared_ptr<Pool>& pool) {
    std::unique_lock lock(pool->mutex);
    for (;;) {
      // idle_workers counts the threads waiting here; spawn compares it with the queue length to
      // decide whether a new thread is needed.
      ++pool->idle_workers;
      pool->work_ready.wait(lock, [&] { return pool->stopping || !pool->queue.empty(); });
      --pool->idle_workers;
      // Even while stopping, a worker keeps running tasks that are still queued and ends only once
      // the queue is empty.
      if (pool->stopping && pool->queue.empty()) {
        --pool->workers;
        return;
      }
      Task task = std::move(pool->queue.front());
      pool->queue.pop_front();
      ++pool->running;
      lock.unlock();
      try {
        task();
      } catch (...) {
        // A task that fails ends alone: its work is dropped, the runtime and the other tasks go on.
      }
      // Destroying the finished task before relocking runs its captures' destructors outside the
      // mutex.
      task = nullptr;
      lock.lock();
      --pool->running;
      if (pool->queue.empty() && pool->running == 0) pool->idle.notify_all();
    }
  }
};

TaskRuntime::TaskRuntime(std::shared_ptr<Clock> clock, std::size_t max_workers)
    : clock_(std::move(clock)), pool_(std::make_shared<Pool>()) {
  pool_->max_workers = max_workers == 0 ? 1 : max_workers;
}

TaskRuntime::~TaskRuntime() {
  {
    std::lock_guard lock(pool_->mutex);
    pool_->stopping = true;
  }
  pool_->work_ready.notify_all();
}

void TaskRuntime::spawn(Task task) {
  std::lock_guard lock(pool_->mutex);
  pool_->queue.push_back(std::move(task));
  // With two idle workers and three queued tasks a third worker is started, until max_workers
  // threads exist.
  if (pool_->idle_workers < pool_->queue.size() && pool_->workers < pool_->max_workers) {
    ++pool_->workers;
    std::thread([pool = pool_] { Pool::work(pool); }).detach();
  } else {
    pool_->work_ready.notify_one();
  }
}

void TaskRuntime::wait_idle() {
  std::unique_lock lock(pool_->mutex);
  pool_->idle.wait(lock, [&] { return pool_->queue.empty() && pool_->running == 0; });
}

}  // namespace pelicorva::host
