#include "src/foundation/core/TaskRunner.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "src/foundation/core/Tollary/Debugger.h"

namespace foundation {
namespace {

// The slot is read by other threads that hand over work, so it is guarded and shared.
std::mutex g_slotMutex;
std::shared_ptr<TaskRunner>& Slot() {
  static std::shared_ptr<TaskRunner> instance;
  return instance;
}
// Actions handed over from other threads before the runner existed.
std::vector<std::function<void()>>& Early() {
  static std::vector<std::function<void()>> early;
  return early;
}

}  // namespace

TaskRunner& TaskRunner::Instance() {
  engine::App* app = engine::App::TryCurrent();
  const uint64_t serial = app ? app->serial() : 0;
  std::lock_guard lock(g_slotMutex);
  auto& slot = Slot();
  // Compared by serial: a new App may be built at the address of the one that died.
  if (slot && slot->appSerial_ != serial) slot.reset();
  if (!slot) {
    slot.reset(new TaskRunner());
    slot->appSerial_ = serial;
    slot->owner_ = std::this_thread::get_id();
    if (app) {
      engine::Object* object = engine::Object::Find("TaskRunner");
      if (!object) {
        object = engine::Object::Create("TaskRunner");
        engine::Object::DontDestroyOnLoad(object);
      }
      slot->_runner = object->AddComponent<MonoTask>();
      for (auto& act : Early()) slot->_runner->Enqueue(std::move(act));
      Early().clear();
    }
  }
  return *slot;
}

std::shared_ptr<TaskRunner> TaskRunner::Existing() {
  std::lock_guard lock(g_slotMutex);
  return Slot();
}

bool TaskRunner::HandOver(std::function<void()> act) {
  std::shared_ptr<TaskRunner> runner;
  {
    std::lock_guard lock(g_slotMutex);
    runner = Slot();
    if (!runner || !runner->_runner) {
      Early().push_back(std::move(act));
      return false;
    }
  }
  runner->ExecuteOnMainThread(std::move(act));
  return true;
}

bool TaskRunner::HasInstance() { return static_cast<bool>(Existing()); }

bool TaskRunner::Usable() const { return _runner && _runner->enabled() && !_runner->isDestroying(); }

void TaskRunner::Activate() {
  if (!_runner->gameObject()->activeSelf()) _runner->gameObject()->SetActive(true);
}

engine::RoutineHandle TaskRunner::Run(engine::Routine routine) {
  if (!Usable()) {
    Tollary::Diagnostics::Debugger::LogError("TaskRunner._runner is null?. Run Failed : engine.Routine");
    return {};
  }
  Activate();
  return engine::StartRoutine(_runner.get(), std::move(routine));
}

engine::RoutineHandle TaskRunner::Run(const Tasks::EnumerablePtr& enumerable) {
  if (!Usable()) {
    Tollary::Diagnostics::Debugger::LogError("TaskRunner._runner is null?. Run Failed : " +
                                             (enumerable ? enumerable->ToString() : std::string()));
    return {};
  }
  return Run(enumerable ? enumerable->GetEnumerator() : nullptr);
}

engine::RoutineHandle TaskRunner::Run(const Tasks::EnumeratorPtr& routine) {
  if (!Usable()) {
    Tollary::Diagnostics::Debugger::LogError("TaskRunner._runner is null?. Run Failed : " +
                                             (routine ? routine->ToString() : std::string()));
    return {};
  }
  Activate();
  return engine::StartRoutine(_runner.get(), Tasks::Drive(routine));
}

void TaskRunner::RunSync(const Tasks::EnumeratorPtr& routine) {
  if (!routine) return;
  while (routine->MoveNext()) {
  }
}

void TaskRunner::RunSync(const Tasks::EnumerablePtr& enumerable) {
  if (enumerable) RunSync(enumerable->GetEnumerator());
}

void TaskRunner::RunManaged(const Tasks::EnumeratorPtr& routine) {
  if (!Usable()) return;
  Activate();
  _runner->StartRoutineManaged(routine);
}

void TaskRunner::RunManaged(const Tasks::EnumerablePtr& enumerable) {
  if (!Usable() || !enumerable) return;
  RunManaged(enumerable->GetEnumerator());
}

void TaskRunner::PauseManaged() {
  if (_runner) _runner->SetPaused(true);
}

void TaskRunner::ResumeManaged() {
  if (_runner) _runner->SetPaused(false);
}

void TaskRunner::Stop() {
  if (_runner) engine::StopAllRoutines(_runner.get());
}

void TaskRunner::Destroy() {
  std::shared_ptr<TaskRunner> runner;
  {
    std::lock_guard lock(g_slotMutex);
    runner = std::move(Slot());
  }
  if (!runner) return;
  runner->Stop();
  engine::App* app = engine::App::TryCurrent();
  if (runner->_runner && app && app->serial() == runner->appSerial_) {
    engine::Object::Destroy(runner->_runner->gameObject());
  }
}

void TaskRunner::ExecuteOnMainThread(std::function<void()> act) {
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(_runner), "");
  if (_runner) _runner->ExecuteOnMainThread(std::move(act));
}

}  // namespace foundation
