#pragma once
// Waits for several tasks. The combined task completes once every input has: faulted
// with the first error in input order when any input faulted, else canceled when any was
// canceled, else succeeded (with the results in input order). An empty list succeeds at
// once; an empty Task in the list faults it with std::invalid_argument.
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/task/Task.h"

namespace engine {

namespace detail {
template <class T, class Out>
void JoinAll(const std::vector<Task<T>>& tasks, std::shared_ptr<TaskState<Out>> out) {
  for (const auto& t : tasks) {
    if (!t.valid()) {
      out->TryComplete(TaskStatus::Faulted, std::make_exception_ptr(std::invalid_argument("WhenAll: an empty task")));
      return;
    }
  }
  if (tasks.empty()) {
    if constexpr (!std::is_void_v<Out>) out->value.emplace();
    out->TryComplete(TaskStatus::Succeeded);
    return;
  }
  auto remaining = std::make_shared<size_t>(tasks.size());
  auto inputs = std::make_shared<std::vector<Task<T>>>(tasks);
  for (const auto& t : tasks) {
    t.state()->OnCompleted(Continuation([remaining, inputs, out] {
      if (--*remaining != 0) return;
      for (auto& in : *inputs) in.state()->observed = true;  // their errors live on in the join
      for (auto& in : *inputs)
        if (in.IsFaulted()) {
          out->TryComplete(TaskStatus::Faulted, in.Exception());
          return;
        }
      for (auto& in : *inputs)
        if (in.IsCanceled()) {
          out->TryComplete(TaskStatus::Canceled);
          return;
        }
      if constexpr (!std::is_void_v<Out>) {
        Out values;
        values.reserve(inputs->size());
        for (auto& in : *inputs) values.push_back(*in.state()->value);
        out->value.emplace(std::move(values));
      }
      out->TryComplete(TaskStatus::Succeeded);
    }));
  }
}
}  // namespace detail

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
  auto out = std::make_shared<detail::TaskState<std::vector<T>>>();
  detail::JoinAll(tasks, out);
  return Task<std::vector<T>>(out);
}

inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
  auto out = std::make_shared<detail::TaskState<void>>();
  detail::JoinAll(tasks, out);
  return Task<void>(out);
}

template <class... Ts>
  requires(sizeof...(Ts) > 0 && (std::is_void_v<Ts> && ...))
Task<void> WhenAll(const Task<Ts>&... tasks) {
  return WhenAll(std::vector<Task<void>>{tasks...});
}

}  // namespace engine
