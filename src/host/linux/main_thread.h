#pragma once
// Carrying work over to the GTK main thread. Operations that need an answer wait for it; everything else
// is posted and forgotten.
#include <glib.h>

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace pelicorva::host::gtk {

// Remembers the main thread; called once before the event loop starts.
void mark_main_thread();
bool on_main_thread();

// Runs the function on the main thread later, without waiting.
void post_to_main(std::function<void()> work);

// Runs the function on the main thread and returns its result: at once when already there.
template <class F>
auto run_on_main_and_wait(F&& work) -> std::invoke_result_t<F> {
  using R = std::invoke_result_t<F>;
  if (on_main_thread()) return work();
  auto task = std::make_shared<std::packaged_task<R()>>(std::forward<F>(work));
  auto answer = task->get_future();
  post_to_main([task] { (*task)(); });
  return answer.get();
}

}  // namespace pelicorva::host::gtk
