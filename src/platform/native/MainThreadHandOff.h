#pragma once
// Hands a report that arrives on another thread (a plug-in's) to the main loop of the
// App that was running when it was sent; dropped when that App has gone.
#include <functional>

namespace platform::detail {

void PostToMainThread(std::function<void()> action);

}  // namespace platform::detail
