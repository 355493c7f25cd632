#include "src/game/scenes/TutorialInfo.h"

#include "src/game/scenes/TutorialDaily.h"
#include "src/game/scenes/TutorialMaster.h"

namespace game {

namespace {

template <typename V>
V As(const std::any& obj, V fallback) {
  const V* v = std::any_cast<V>(&obj);
  return v ? *v : fallback;
}

}  // namespace

std::vector<foundation::Point> TutorialInfo::Tutorial::Points() const {
  return tutorialType == TutorialType::POINT ? As(obj, std::vector<foundation::Point>{})
                                             : std::vector<foundation::Point>{};
}

int32_t TutorialInfo::Tutorial::ItemIndex() const {
  return tutorialType == TutorialType::ITEM ? As<int32_t>(obj, -1) : -1;
}

std::vector<Data::BlockInfo> TutorialInfo::Tutorial::Blocks() const {
  return tutorialType == TutorialType::BLOCKTYPE ? As(obj, std::vector<Data::BlockInfo>{})
                                                 : std::vector<Data::BlockInfo>{};
}

std::vector<Data::LayerInfo> TutorialInfo::Tutorial::Layers() const {
  return tutorialType == TutorialType::LAYERTYPE ? As(obj, std::vector<Data::LayerInfo>{})
                                                 : std::vector<Data::LayerInfo>{};
}

std::vector<TutorialInfo::Tutorial>& TutorialInfo::Table(int32_t _num) {
  return _num == DailyIndex ? TutorialDaily::tutorials() : TutorialMaster::tutorials();
}

TutorialInfo::TutorialList TutorialInfo::GetTutorials(int32_t _num, int32_t _turn) {
  TutorialList due;
  for (Tutorial& t : Table(_num))
    if (t.num == _num + 1 && t.turn == _turn && !t.isShow) {
      t.isShow = true;
      due.push_back(&t);
    }
  return due;
}

void TutorialInfo::TutorialInit(int32_t _num) {
  for (Tutorial& t : Table(_num))
    if (t.num == _num + 1) t.isShow = false;
}

std::string TutorialInfo::TextKey(const Tutorial& tutorial, int32_t index) {
  if (tutorial.num == DailyNum) return "m_dailytutorial" + std::to_string(index);
  return "m_tutorial_" + std::to_string(tutorial.num) + "_" + std::to_string(tutorial.turn) + "_" +
         std::to_string(index);
}

}  // namespace game
