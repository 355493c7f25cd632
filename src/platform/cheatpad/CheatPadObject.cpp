#include "src/platform/cheatpad/CheatPadObject.h"

#include <algorithm>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "src/foundation/pool/TLPool.h"
#include "src/platform/Profile.h"
#include "src/platform/cheatpad/CheatPadTabView.h"
#include "src/platform/cheatpad/CheatPadViewCreator.h"
#include "src/platform/cheatpad/FormKit.h"
#include "src/platform/cheatpad/GestureDetector.h"

namespace platform {

void CheatPadObject::AddCheatPadView(const std::shared_ptr<ICheatPadViewCreator>& creator,
                                     const std::optional<std::string>& removeKey, bool isOn) {
  if (!creator) return;
  engine::Object* bar = toggleGroup ? toggleGroup->gameObject() : gameObject();
  auto* tab = TLPool::GetItem<CheatPadTabView>("CheatPadTabView", bar);
  if (!tab) return;
  formkit::Adopt(tab->gameObject());
  engine::Object* view = TLPool::GetItem(creator->GetViewTemplateName(), viewParent ? viewParent->gameObject() : nullptr);
  if (view) {
    formkit::Adopt(view);
    if (auto* r = engine::ui::RectTransform::Of(view)) {
      r->SetAnchors({0, 0}, {1, 1});
      r->SetSizeDelta({0, 0});
      r->SetAnchoredPosition({0, 0});
    }
    view->transform().SetLocalScale({1, 1, 1});
    view->SetActive(false);
  }
  tab->Init(creator->GetTabTitle(), view, toggleGroup.get(), isOn);
  cheatViewInfos.push_back({removeKey, view, tab});
}

void CheatPadObject::RemoveCheatPadView(const std::optional<std::string>& removeKey) {
  std::vector<CheatViewInfo> gone;
  std::erase_if(cheatViewInfos, [&](const CheatViewInfo& i) {
    if (i.removeKey != removeKey) return false;
    gone.push_back(i);
    return true;
  });
  for (const CheatViewInfo& i : gone) {
    if (CheatPadTabView* tab = i.tab.get()) TLPool::Abandon(tab->gameObject());
    if (engine::Object* view = i.view.get()) TLPool::Abandon(view);
  }
}

void CheatPadObject::RemoveCheatPadView(const CheatViewInfo& viewInfo) {
  auto it = std::find_if(cheatViewInfos.begin(), cheatViewInfos.end(),
                         [&](const CheatViewInfo& i) { return i.tab.get() == viewInfo.tab.get(); });
  if (it == cheatViewInfos.end()) return;
  const CheatViewInfo gone = *it;
  cheatViewInfos.erase(it);
  if (CheatPadTabView* tab = gone.tab.get()) TLPool::Abandon(tab->gameObject());
  if (engine::Object* view = gone.view.get()) TLPool::Abandon(view);
}

void CheatPadObject::OnGestureAccepted() {
  if (!Profile::IsEnableCheat() || IsActive()) return;
  if (!isInitialized) Initialize();
  if (engine::Object* root = canvas.get()) root->SetActive(true);
}

void CheatPadObject::OnClickClose() {
  if (IsActive()) canvas->SetActive(false);
}

void CheatPadObject::Initialize() {
  if (isInitialized) return;
  if (!Initializer) Initializer = std::make_shared<DefaultCheatPadInitializer>();
  for (const auto& creator : Initializer->CheatPadViewCreators()) AddCheatPadView(creator, std::nullopt, false);
  if (engine::ui::CanvasScaler* s = canvasScaler.get()) s->referenceResolution = Initializer->ReferenceScale();
  if (!cheatViewInfos.empty())
    if (CheatPadTabView* first = cheatViewInfos.front().tab.get())
      if (first->toggle) first->toggle->SetIsOn(true);
  isInitialized = true;
}

bool CheatPadObject::IsActive() const {
  engine::Object* root = canvas.get();
  return root && root->activeSelf();
}

void CheatPadObject::ActivateGestureDetector(bool activate) {
  for (BaseGestureDetector* d : gameObject()->GetComponentsInChildren<BaseGestureDetector>(true)) d->SetEnabled(activate);
}

}  // namespace platform
