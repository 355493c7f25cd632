#pragma once
// A stack of back-key listeners: each frame the back key is released, the newest
// listener answers, unless the handler is locked.
#include <vector>

#include "src/foundation/core/SingletonBehaviour.h"
#include "src/scene/IEscapeListener.h"

namespace SvcModule::Core {

class EscapeButtonHandler : public foundation::SingletonBehaviour<EscapeButtonHandler> {
 public:
  void PushListener(IEscapeListener* handler);
  void PopListener();
  // Refused, with the list unchanged, for an index outside it.
  void Insert(int i, IEscapeListener* handler);
  void Remove(int i);
  void ClearListeners();
  void Lock() { ++lockCount; }
  void Unlock() { --lockCount; }

  const std::vector<IEscapeListener*>& listeners() const { return listeners_; }
  int lockCount = 0;

  void Update() override;

 private:
  std::vector<IEscapeListener*> listeners_;
};

}  // namespace SvcModule::Core
