#pragma once
// A virtual vertical list on the scroll content: it keeps row objects only for the rows
// that meet the visible window of the view, asks the generator for an object when a row
// comes into view and gives it back when the row leaves. Content units run downward
// from the content's top (0); the content's pivot is expected at its upper-left corner.
//
// The rows from minIndex to maxIndex (exclusive) make up the span from displayedMin to
// displayedMax: those that meet the window have objects, and rows passed over because
// they lie wholly outside the window (after a jump) are counted in the span too, so the
// rows shown always follow the window.
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/scene/ui/IAutoContentGenerator.h"

namespace engine::ui {
class RectTransform;
}

namespace SvcModule::Utility {

class VerticalAutoContent : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> viewRectTransform;

  // A generator that is a component reads as none once it is destroyed.
  IAutoContentGenerator* Generator() const;
  void SetGeneratorField(IAutoContentGenerator* generator);
  // Stores the generator, sizes the content to the whole list and clears the rows.
  void SetGenerator(IAutoContentGenerator* generator);
  void ClearCells();
  // Brings the rows to the window; runs after every frame's updates.
  virtual void UpdateItems();

  const std::map<int, engine::Ref<engine::ui::RectTransform>>& createdObjects() const { return _createdObjects; }
  float displayedMin() const { return _displayedMin; }
  float displayedMax() const { return _displayedMax; }
  int minIndex() const { return _minIndex; }
  int maxIndex() const { return _maxIndex; }

  void LateUpdate() override { UpdateItems(); }

 private:
  engine::ui::RectTransform* rectTransform();
  // False (with the error logged) when the item could not be made.
  bool Create(int index, float top);
  void Release(int index);

  IAutoContentGenerator* _generator = nullptr;
  std::weak_ptr<char> _generatorLife;
  bool _generatorIsTracked = false;
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  std::map<int, engine::Ref<engine::ui::RectTransform>> _createdObjects;
  float _displayedMin = 0, _displayedMax = 0;
  int _minIndex = 0, _maxIndex = 0;
  bool _reportedNoGenerator = false;
};

}  // namespace SvcModule::Utility
