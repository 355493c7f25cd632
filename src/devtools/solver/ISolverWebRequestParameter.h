/*
 * Presents one solver play through read-only getters, with a default implementation that answers
 * each getter from a public field, so a caller fills in the fields and hands the object on as the
 * interface.
 */
#pragma once
// The content of one solver-log request, and its plain record form.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devtools {

// TimeSpan holds whole ticks, 10000000 to the second, so 1.5 s is 15000000. A finer duration, such
// as nanoseconds, needs an explicit duration_cast because the conversion drops digits.
class ISolverWebRequestParameter {
 public:
  using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;  // ticks of 100 ns
  virtual ~ISolverWebRequestParameter() = default;
  virtual std::string RunGroup() const = 0;
  virtual int32_t LevelIndex() const = 0;
  virtual TimeSpan ExecutionTime() const = 0;
  virtual std::string EndResult() const = 0;
  virtual int32_t InitialMoveCount() const = 0;
  virtual int32_t UsedMoveCount() const = 0;
  // None and an empty list are different answers, so test for a value before reading the list.
  virtual std::optional<std::vector<std::string>> Values() const = 0;
};

class DefaultSolverWebRequestParameter : public ISolverWebRequestParameter {
 public:
  std::string runGroup;
  int32_t levelIndex = 0;
  TimeSpan executionTime{0};
  std::string endResult;
  int32_t initialMoveCount = 0;
  int32_t usedMoveCount = 0;
  std::optional<std::vector<std::string>> values;

  std::string RunGroup() const override { return runGroup; }
  int32_t LevelIndex() const override { return levelIndex; }
  TimeSpan ExecutionTime() const override { return executionTime; }
  std::string EndResult() const override { return endResult; }
  int32_t InitialMoveCount() const override { return initialMoveCount; }
  int32_t UsedMoveCount() const override { return usedMoveCount; }
  std::optional<std::vector<std::string>> Values() const override { return values; }
};

}  // namespace devtools
