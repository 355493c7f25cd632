#include "src/scene/ui/VerticalAutoContent.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace SvcModule::Utility {

using engine::Console;
using engine::ui::RectTransform;

namespace {
std::string Num(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

IAutoContentGenerator* VerticalAutoContent::Generator() const {
  if (_generatorIsTracked && _generatorLife.expired()) return nullptr;
  return _generator;
}

void VerticalAutoContent::SetGeneratorField(IAutoContentGenerator* generator) {
  _generator = generator;
  auto* tracked = dynamic_cast<engine::Tracked*>(generator);
  _generatorIsTracked = tracked != nullptr;
  _generatorLife = tracked ? tracked->lifeToken() : std::weak_ptr<char>();
  if (generator) _reportedNoGenerator = false;
}

RectTransform* VerticalAutoContent::rectTransform() {
  if (!_rectTransform) _rectTransform = RectTransform::Of(gameObject());
  return _rectTransform.get();
}

void VerticalAutoContent::SetGenerator(IAutoContentGenerator* generator) {
  // The rows shown go back to the generator that gave them, not to the new one.
  ClearCells();
  SetGeneratorField(generator);
  if (RectTransform* rt = rectTransform()) rt->SetSizeDelta({0, generator ? generator->GetTotalSize() : 0});
  ClearCells();
}

void VerticalAutoContent::ClearCells() {
  _displayedMin = _displayedMax = 0;
  _minIndex = _maxIndex = 0;
  IAutoContentGenerator* g = Generator();
  auto created = std::move(_createdObjects);
  _createdObjects.clear();
  for (auto& [index, object] : created)
    if (g && object) g->OnRelease(object.get());
}

bool VerticalAutoContent::Create(int index, float top) {
  IAutoContentGenerator* g = Generator();
  RectTransform* object = g->OnInstantiate();
  if (!object) {
    Console::LogError("Cannot Instantiate: " + std::to_string(index));
    return false;
  }
  RectTransform* rt = rectTransform();
  _createdObjects[index] = object;
  object->gameObject()->SetParent(rt->gameObject(), false);
  object->transform().SetLocalPosition({rt->rect().width * 0.5f, -top - g->GetSize(index) * 0.5f, 0});
  object->transform().SetLocalScale({1, 1, 1});
  object->gameObject()->SetActive(true);
  g->OnUpdateItemInfo(index, object);
  return true;
}

void VerticalAutoContent::Release(int index) {
  auto it = _createdObjects.find(index);
  if (it == _createdObjects.end()) return;  // a row passed over: nothing was made for it
  engine::Ref<RectTransform> object = it->second;
  _createdObjects.erase(it);
  if (IAutoContentGenerator* g = Generator(); g && object) g->OnRelease(object.get());
}

void VerticalAutoContent::UpdateItems() {
  IAutoContentGenerator* g = Generator();
  if (!g) {
    if (!_reportedNoGenerator) Console::LogError("Generator is null");
    _reportedNoGenerator = true;  // once until a generator is given: the list waits for one
    return;
  }
  RectTransform* rt = rectTransform();
  RectTransform* view = viewRectTransform.get();
  if (!rt || !view) return;
  const float top = std::max(0.0f, rt->transform().localPosition().y);
  const float bottom = std::min(g->GetTotalSize(), top + view->rect().height);

  // Each step must move its end of the span the right way: a row of no height (or of a
  // negative one, or none at all) stops the update instead of looping for ever.
  while (_displayedMax < bottom) {
    int index = _maxIndex;
    float next = _displayedMax + g->GetSize(index);
    if (!(next > _displayedMax)) {
      Console::LogError("displayedMax Must Increase: " + Num(_displayedMax));
      return;
    }
    if (next >= top && !Create(index, _displayedMax)) return;
    _displayedMax = next;
    ++_maxIndex;
  }
  while (_minIndex < _maxIndex && _displayedMax - g->GetSize(_maxIndex - 1) > bottom) {
    float next = _displayedMax - g->GetSize(_maxIndex - 1);
    if (!(next < _displayedMax)) {
      Console::LogError("displayedMax Must Decrease: " + Num(_displayedMax));
      return;
    }
    _displayedMax = next;
    Release(--_maxIndex);
  }
  while (_displayedMin > top) {
    if (_minIndex == 0) {
      Console::LogError("Inserting Previous Zero is banned.");
      return;
    }
    int index = _minIndex - 1;
    float next = _displayedMin - g->GetSize(index);
    if (!(next < _displayedMin)) {
      Console::LogError("displayedMin Must Decrease: " + Num(_displayedMin) + ", " + Num(top));
      return;
    }
    if (next <= bottom && !Create(index, next)) return;
    _displayedMin = next;
    --_minIndex;
  }
  while (_minIndex < _maxIndex && _displayedMin + g->GetSize(_minIndex) < top) {
    float next = _displayedMin + g->GetSize(_minIndex);
    if (!(next > _displayedMin)) {
      Console::LogError("displayedMin Must Increase: " + Num(_displayedMin));
      return;
    }
    _displayedMin = next;
    Release(_minIndex++);
  }
}

}  // namespace SvcModule::Utility
