#pragma once
// The "Instance" of a module context: the object of type T that last initialised in the
// current App, none before (and none without an App). Main thread.
#include "engine/core/App.h"

namespace platform {

template <class T>
class InstanceSlot {
 public:
  static T* Get() {
    auto* app = engine::App::TryCurrent();
    auto* holder = app ? app->FindService<Holder>() : nullptr;
    return holder ? holder->value : nullptr;
  }
  static void Set(T* value) { engine::App::Current().Service<Holder>().value = value; }

 private:
  struct Holder final : engine::AppService {
    explicit Holder(engine::App&) {}
    T* value = nullptr;
  };
};

}  // namespace platform
