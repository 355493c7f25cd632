#pragma once
// What a virtual list asks of whoever supplies its rows.
namespace engine::ui {
class RectTransform;
}

namespace SvcModule::Utility {

class IAutoContentGenerator {
 public:
  virtual ~IAutoContentGenerator() = default;
  // Take back a row object.
  virtual void OnRelease(engine::ui::RectTransform* createdObject) = 0;
  // Give a row object, or null.
  virtual engine::ui::RectTransform* OnInstantiate() = 0;
  // Fill the object for row `index`.
  virtual void OnUpdateItemInfo(int index, engine::ui::RectTransform* createdObject) = 0;
  // Height of the whole list, and of one row.
  virtual float GetTotalSize() = 0;
  virtual float GetSize(int index) = 0;
};

}  // namespace SvcModule::Utility
