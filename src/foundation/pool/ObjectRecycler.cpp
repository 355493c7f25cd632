/*
 * Reuses instances of one template: it hands out an inactive one from its list, or makes another
 * when none is free. The active flag is the only mark of use, so switching an object off elsewhere
 * also frees it.
 */
#include "src/foundation/pool/ObjectRecycler.h"

#include "engine/core/App.h"
#include "engine/resources/Templates.h"

namespace SvcModule::TLPool {

void ObjectRecycler::Init(const std::string& go, int totalAtStart, engine::Object* parentObject) {
  objectList.clear();
  objectToRecycle = go;
  totalObjectsAtStart = totalAtStart;
  parent = parentObject;
  if (go.empty() || !engine::App::TryCurrent()) return;
  for (int i = 0; i < totalAtStart; ++i) {
    engine::Object* o = Make();
    if (!o) break;
    o->SetActive(false);
  }
}

// A failed instantiation adds nothing to the list, and Init stops at the first one.
engine::Object* ObjectRecycler::Make() {
  engine::Object* o = engine::Templates::Instantiate(objectToRecycle, parent.get());
  if (o) objectList.emplace_back(o);
  return o;
}

engine::Object* ObjectRecycler::nextFree() {
  engine::Object* found = nullptr;
  for (auto& o : objectList)
    if (o && !o->isDestroying() && !o->activeSelf()) {
      found = o.get();
      break;
    }
  if (!found) found = Make();
  if (!found) return nullptr;
  // Activated before the event is raised, so the available count already leaves this object out.
  found->SetActive(true);
  RaiseChanged();
  return found;
}

void ObjectRecycler::freeObject(engine::Object* objectToFree) {
  if (!objectToFree) return;
  objectToFree->SetActive(false);
  RaiseChanged();
}

void ObjectRecycler::freeAll() {
  for (auto& o : objectList)
    if (o) o->SetActive(false);
}

void ObjectRecycler::RaiseChanged() {
  if (!onObjectRecyclerChanged.HasSubscribers()) return;
  int available = 0;
  for (auto& o : objectList)
    if (o && !o->activeSelf()) ++available;
  onObjectRecyclerChanged.Raise(available, static_cast<int>(objectList.size()));
}

}  // namespace SvcModule::TLPool
