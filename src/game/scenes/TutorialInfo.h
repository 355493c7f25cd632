#pragma once
// The tutorial steps and who gets them when. Each step belongs to a level and a move
// count and is handed out once per play: the play scene asks at the start of a level
// and after every move, the duel scene for its own two steps, and `TutorialInit`
// makes a replayed level show its steps again.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/foundation/data/CellInfo.h"
#include "src/foundation/toolkit/Point.h"

namespace game {

class TutorialInfo {
 public:
  // INTERACTION: the player taps the highlighted target; BUTTON: the player reads and
  // presses next.
  enum class TouchType : int32_t { INTERACTION = 0, BUTTON = 1 };
  // What a step highlights: board cells, an item button, every block of some kinds, the
  // mission panel, every cell with some layer kinds.
  enum class TutorialType : int32_t { POINT = 0, ITEM = 1, BLOCKTYPE = 2, MISSION = 3, LAYERTYPE = 4 };

  // The level number the daily duel's steps carry, and the index its scene asks with.
  static constexpr int32_t DailyNum = -1;
  static constexpr int32_t DailyIndex = -2;

  struct Tutorial {
    int32_t num = 0;   // the level number (1-based); DailyNum for the duel
    int32_t turn = 0;  // 0 at the level's start, n after the n-th move
    std::string message;  // the English wording; the overlay shows the string table's text
    bool isFinger = false;
    TouchType touchType = TouchType::BUTTON;
    TutorialType tutorialType = TutorialType::POINT;
    float position = 0;  // the message panel's y: below the middle when negative
    // POINT: std::vector<Point> in highlight order; ITEM: the item index as int32_t
    // (0 hammer, 1 shuffle, 2 row arrow, 3 column arrow, 4 compass); BLOCKTYPE:
    // std::vector<Data::BlockInfo> (kind and detail kind only); MISSION: int32_t 0;
    // LAYERTYPE: std::vector<Data::LayerInfo>.
    std::any obj;
    bool isShow = false;  // handed out since the level's last TutorialInit

    // The target read as its kind; empty (or -1 for the item) when the step has another.
    std::vector<foundation::Point> Points() const;
    int32_t ItemIndex() const;
    std::vector<Data::BlockInfo> Blocks() const;
    std::vector<Data::LayerInfo> Layers() const;
  };
  using TutorialList = std::vector<Tutorial*>;

  // The steps of level index `_num` (0-based; DailyIndex for the duel) due at move
  // `_turn` that were not handed out yet, in table order; each is marked handed out.
  static TutorialList GetTutorials(int32_t _num, int32_t _turn);
  // Every step of level index `_num` may be handed out again.
  static void TutorialInit(int32_t _num);
  // The string-table key of a step shown at `index` in its batch:
  // "m_tutorial_{num}_{turn}_{index}", or "m_dailytutorial{index}" for the duel.
  static std::string TextKey(const Tutorial& tutorial, int32_t index);

 private:
  static std::vector<Tutorial>& Table(int32_t _num);
};

}  // namespace game
