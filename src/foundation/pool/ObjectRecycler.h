#pragma once
// A simple pool of instances of one template that tells free from used by the active
// flag alone, and reports (available, total) after every take and free.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/foundation/core/AtomicEvent.h"

namespace SvcModule::TLPool {

class ObjectRecycler {
 public:
  using ObjectRecuyclerChangedEventHandler = foundation::AtomicEvent<int, int>;

  ObjectRecycler() { Init(); }
  ObjectRecycler(const std::string& go, int totalObjectsAtStart) { Init(go, totalObjectsAtStart, nullptr); }

  void Init() { Init(objectToRecycle, totalObjectsAtStart, parent.get()); }
  void Init(engine::Object* parentObject) { Init(objectToRecycle, totalObjectsAtStart, parentObject); }
  // Forgets earlier instances (without destroying them) and makes the initial ones.
  void Init(const std::string& go, int totalObjectsAtStart, engine::Object* parentObject);

  // The first inactive instance, or a new one; made active.
  engine::Object* nextFree();
  void freeObject(engine::Object* objectToFree);
  void freeAll();

  ObjectRecuyclerChangedEventHandler onObjectRecyclerChanged;
  std::vector<engine::Ref<engine::Object>> objectList;
  engine::Ref<engine::Object> parent;
  std::string objectToRecycle;  // template name
  int totalObjectsAtStart = 0;

 private:
  engine::Object* Make();
  void RaiseChanged();
};

}  // namespace SvcModule::TLPool
