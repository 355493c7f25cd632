#pragma once
// A tappable mask over one target of a tutorial step; a tap tells the overlay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TutorialPopupHandler;

class TutorialMaskHandler : public engine::Component {
 public:
  engine::Ref<TutorialPopupHandler> parent;

  void Awake() override;
  void DoDataExchange() {}
  void SetData(TutorialPopupHandler* popup) { parent = popup; }
  void Touch();
};

// A bobbing arrow beside a treasure that a tutorial step points at.
class TutorialArrowHandler : public engine::Component {
 public:
  void DoDataExchange() {}
  void SetData() { Play(); }
  void Play();
  void Stop();
  void OnDisable() override { Stop(); }
};

}  // namespace game
