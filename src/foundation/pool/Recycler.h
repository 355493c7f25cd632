#pragma once
// The component every pooled object carries, with its recycle state.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/foundation/pool/RECYCLE_STATE.h"

namespace SvcModule::TLPool {

class Recycler : public engine::Component {
 public:
  RECYCLE_STATE State = RECYCLE_STATE::PREPARED;

  // True when the object is inactive.
  virtual bool IsRecycleable() const { return !gameObject()->activeSelf(); }
  // Makes the object inactive.
  virtual void Release() { gameObject()->SetActive(false); }
  // Makes the object active.
  virtual void Reset() { gameObject()->SetActive(true); }

  bool IsPrepared() const { return State == RECYCLE_STATE::PREPARED && IsRecycleable(); }
};

}  // namespace SvcModule::TLPool

// The base of the game's pooled components.
class TLRecycler : public SvcModule::TLPool::Recycler {};
