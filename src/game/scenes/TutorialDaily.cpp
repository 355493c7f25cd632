#include "src/game/scenes/TutorialDaily.h"

#include "src/board/core/BoardTypes.h"

namespace game {

std::vector<TutorialInfo::Tutorial>& TutorialDaily::tutorials() {
  static std::vector<TutorialInfo::Tutorial> table = [] {
    using T = TutorialInfo;
    const std::vector<Data::LayerInfo> jam{Data::LayerInfo(static_cast<int32_t>(board::LayerType::JAM))};
    auto step = [&](const char* message) {
      T::Tutorial t;
      t.num = T::DailyNum;
      t.turn = 0;
      t.message = message;
      t.isFinger = false;
      t.touchType = T::TouchType::BUTTON;
      t.tutorialType = T::TutorialType::LAYERTYPE;
      t.position = -5;
      t.obj = jam;
      return t;
    };
    return std::vector<T::Tutorial>{
        step("Mevil is trying to steal the jewels!\nClear all Mevil's bubble and save the jewels!"),
        step("If all jewels captured in Mevil's bubble,\nMevil takes all jewels."),
    };
  }();
  return table;
}

}  // namespace game
