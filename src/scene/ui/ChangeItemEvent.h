#pragma once
// The snap scroller's event: the index and rectangle of the item that became current.
#include "engine/input/UIEvent.h"

namespace engine::ui {
class RectTransform;
}

namespace SvcModule {

class ChangeItemEvent : public engine::UIEvent<int, engine::ui::RectTransform*> {};

}  // namespace SvcModule
