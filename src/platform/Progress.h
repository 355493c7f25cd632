#pragma once
#include <functional>

namespace platform {

// A sink of progress values from 0 to 1; an empty one reports nowhere.
using Progress = std::function<void(float)>;

inline void Report(const Progress& progress, float value) {
  if (progress) progress(value);
}

}  // namespace platform
