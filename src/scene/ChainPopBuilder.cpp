#include "src/scene/ChainPopBuilder.h"

#include <algorithm>

#include "engine/input/UIItem.h"
#include "engine/tween/Sequence.h"

namespace scene {

using engine::Object;
namespace tw = engine::tween;

void ChainPopBuilder::Awake() { Init(); }

void ChainPopBuilder::OnEnable() { engine::StartRoutine(this, AnimateChainPop()); }

void ChainPopBuilder::Init() {
  GetUIItem(gameObject());
  RemoveItemsByIgnoreList();
  ArrangeItems(IsAscending());
}

void ChainPopBuilder::GetUIItem(Object* root) {
  if (!root) return;
  if (root->GetComponent<engine::UIItem>() && std::find(items.begin(), items.end(), root) == items.end())
    items.emplace_back(root);
  for (engine::Transform* child : root->transform().children()) GetUIItem(child->gameObject());
}

void ChainPopBuilder::RemoveItemsByIgnoreList() {
  if (ignoreList.empty()) return;
  std::erase_if(items, [this](const engine::Ref<Object>& item) {
    return !item || std::any_of(ignoreList.begin(), ignoreList.end(), [&item](const engine::Ref<Object>& ignored) {
             return ignored && ignored->name() == item->name();
           });
  });
}

void ChainPopBuilder::ArrangeItems(bool isAscending) {
  // Stable, so items of one height keep their tree order.
  std::erase_if(items, [](const engine::Ref<Object>& item) { return !item; });
  std::stable_sort(items.begin(), items.end(), [isAscending](const engine::Ref<Object>& a, const engine::Ref<Object>& b) {
    float ya = a->transform().position().y, yb = b->transform().position().y;
    return isAscending ? ya < yb : ya > yb;
  });
}

bool ChainPopBuilder::IsSamePositionWithPrevItem(Object* item) const {
  auto it = std::find(items.begin(), items.end(), item);
  if (!item || it == items.end() || it == items.begin() || !*(it - 1)) return false;
  return (*(it - 1))->transform().position().y == item->transform().position().y;
}

engine::Routine ChainPopBuilder::AnimateChainPop() {
  const std::string id = gameObject()->name();
  tw::CompleteById(id);
  if (items.empty()) {
    co_await engine::WaitSeconds(0.01);
    Init();
  }
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(id);
  int row = 0;
  for (const engine::Ref<Object>& ref : items) {
    Object* item = ref.get();
    if (!item) continue;
    int same = IsSamePositionWithPrevItem(item) ? 1 : 0;
    seq.Insert(popIntervalSec * (row - same) + delaySecOnStart, MakeTweener(item));
    row = row - same + 1;
  }
  sequence_ = seq;
}

tw::Tween ChainPopBuilder::MakeTweener(Object* item) {
  engine::Ref<Object> ref(item);
  return tw::DOScale(item, engine::Vec3::zero(), 0.2)
      .From()
      .SetEase(tw::Ease::InQuad)
      .OnStart([ref] {
        if (ref && !ref->activeSelf()) ref->SetActive(true);
      })
      .OnComplete([ref] {
        if (ref) AnimateLikePudding(ref.get());
      });
}

tw::Tween ChainPopBuilder::AnimateLikePudding(Object* item) {
  return tw::DOScale(item, engine::Vec3(0.95f, 0.95f, 0.95f), 0.2).From().SetEase(tw::Ease::InOutBack);
}

}  // namespace scene
