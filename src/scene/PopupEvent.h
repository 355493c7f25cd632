#pragma once
// The director's popup events.
#include "src/scene/LifeEvents.h"

namespace SvcModule::SceneBase {

class PopupEvent : public LifeEvents<PopupEvent> {};

}  // namespace SvcModule::SceneBase
