#pragma once
// Step-function routines for the managed list and the task collections: each MoveNext
// runs one step and tells whether the routine goes on; Current is what the step yielded
// (nothing, a nested routine or sequence, a timed wait, another routine's handle or a
// download). They cannot be restarted.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/routine/Routine.h"
#include "src/foundation/core/TypeNames.h"

namespace Tasks {

class IEnumerator;
class IEnumerable;
using EnumeratorPtr = std::shared_ptr<IEnumerator>;
using EnumerablePtr = std::shared_ptr<IEnumerable>;

// The engine's download object as a routine sees it.
class IDownload {
 public:
  virtual ~IDownload() = default;
  virtual bool isDone() const = 0;
};
using DownloadPtr = std::shared_ptr<IDownload>;

// A timed wait in scaled seconds. Honoured when an engine routine drives the step
// function; ignored by the managed list and the task collections.
struct WaitForSeconds {
  double seconds = 0;
};

using YieldValue = std::variant<std::monostate, EnumeratorPtr, EnumerablePtr, DownloadPtr, WaitForSeconds,
                                engine::RoutineHandle>;

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual const YieldValue& Current() const = 0;
  virtual void Reset() { throw std::logic_error("Restarting a routine is not supported."); }
  virtual std::string ToString() const { return foundation::FullTypeName(typeid(*this)); }
};

class IEnumerable {
 public:
  virtual ~IEnumerable() = default;
  virtual EnumeratorPtr GetEnumerator() = 0;
  virtual std::string ToString() const { return foundation::FullTypeName(typeid(*this)); }
};

// A routine written as one step function: `step(current)` runs a step, may set what
// it yields, and returns whether the routine goes on.
class FuncEnumerator final : public IEnumerator {
 public:
  using Step = std::function<bool(YieldValue& current)>;
  explicit FuncEnumerator(Step step, std::string name = "Tasks.FuncEnumerator")
      : step_(std::move(step)), name_(std::move(name)) {}
  bool MoveNext() override {
    current_ = std::monostate{};
    if (done_ || !step_) return false;
    if (!step_(current_)) {
      // An ended routine yields nothing, and keeps nothing alive (not even itself).
      done_ = true;
      current_ = std::monostate{};
      step_ = nullptr;
    }
    return !done_;
  }
  const YieldValue& Current() const override { return current_; }
  std::string ToString() const override { return name_; }

 private:
  Step step_;
  std::string name_;
  YieldValue current_;
  bool done_ = false;
};

// Goes on until the download reports done; its current value is the download.
class DownloadEnumerator final : public IEnumerator {
 public:
  explicit DownloadEnumerator(DownloadPtr download) : download_(std::move(download)), current_(download_) {}
  bool MoveNext() override { return download_ && !download_->isDone(); }
  const YieldValue& Current() const override { return current_; }
  void Reset() override {}  // restarting a download does nothing

 private:
  DownloadPtr download_;
  YieldValue current_;
};

// One step of a nested stack: step the top routine; pop it when it has ended; push what
// it yielded when that is a routine, a sequence or (when allowed) a download other than
// itself. Everything else it yields is ignored.
void StepNested(std::vector<EnumeratorPtr>& stack, bool allowDownloads);

// An engine routine that drives a step function, honouring what it yields: nothing waits
// a frame, a timed wait waits scaled seconds, a nested routine or sequence runs to its
// end, a handle waits for that routine, a download until it is done.
engine::Routine Drive(EnumeratorPtr enumerator);

}  // namespace Tasks
