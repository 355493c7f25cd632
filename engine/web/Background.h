#pragma once
// Runs blocking work (a name look-up, a datagram exchange) on a worker thread and
// completes a task with its result back on the main loop, through MainThread::Post.
// The result reaches only the App that started the work: one that has gone away drops
// it (its awaits are freed with it). A cancel completes the task as canceled at once;
// the work still runs to its end and its result is dropped.
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/App.h"
#include "engine/task/Cancellation.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/MainThread.h"
#include "engine/task/TaskService.h"

namespace engine::web {

template <class T>
Task<T> RunInBackground(std::function<T()> work, CancellationToken token = {}) {
  App* app = App::TryCurrent();
  if (!app) return Task<T>::FromException(std::make_exception_ptr(std::logic_error("RunInBackground: no App is running")));
  if (token.IsCancellationRequested()) return Task<T>::FromCanceled();
  app->Service<TaskService>();  // something must drain what the worker posts
  CompletionSource<T> source;
  Task<T> task = source.task();
  auto registration = std::make_shared<CancellationRegistration>(
      token.Register([source]() mutable { source.TrySetCanceled(); }));
  const uint64_t serial = app->serial();
  std::thread([work = std::move(work), source = std::move(source), registration = std::move(registration), serial]() mutable {
    std::exception_ptr error;
    std::optional<T> result;
    try {
      result.emplace(work());
    } catch (...) {
      error = std::current_exception();
    }
    // Everything that touches the task's state moves to the main thread.
    MainThread::Post([source = std::move(source), registration = std::move(registration), serial,
                      result = std::move(result), error]() mutable {
      App* current = App::TryCurrent();
      if (!current || current->serial() != serial) return;
      registration->Dispose();
      if (error) source.TrySetException(error);
      else source.TrySetResult(std::move(*result));
    });
  }).detach();
  return task;
}

}  // namespace engine::web
