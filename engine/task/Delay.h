#pragma once
// Frame and time waits for task coroutines. Each is a Task<void>, so it can also go into
// WhenAll. With a token, cancellation completes the wait as canceled and the await
// throws OperationCanceledException (at the next drain, never inside Cancel).
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskService.h"

namespace engine {

// Completes at the next frame's task-loop drain.
Task<void> Yield(CancellationToken token = {});
// Completes at the first drain, from the next frame on, at which `seconds` of the chosen
// time have passed since the call. Negative means as soon as possible.
Task<void> Delay(double seconds, DelayKind kind = DelayKind::Scaled, CancellationToken token = {});

}  // namespace engine
