#pragma once
// What the six one-offer popups share: the backdrop and panel, the offer's picture, its
// price on the buy button, the close button, the sounds of the popup protocol ("popup" at
// entry, "popdown" as it starts to leave) and the close with a result. Each offer adds what
// it stores when it opens and when it is bought.
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/scene/IPopupWnd.h"

namespace game::shop {

class OfferPopup : public engine::Component, public scene::IPopupWnd {
 public:
  engine::Ref<engine::Object> curtain;
  engine::Ref<engine::TextMesh> titleText;
  engine::Ref<engine::SpriteRenderer> picture;

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnWillLeavePopup();
  void OnLeavePopup() override;
  virtual void OnEscape() = 0;
  virtual void OnClickBuy() = 0;
  // The close button: the click, then what the back key does.
  void OnClickClose();

 protected:
  // The member with its backdrop, panel, title, picture, buy and close buttons; `price`
  // receives the buy button's caption.
  template <class T>
  static T* BuildOffer(engine::Object* popups, const std::string& name, const std::string& titleKey,
                       const std::string& pictureName, engine::TextMesh** price);
  static engine::Object* BuildFrame(engine::Object* member, OfferPopup* handler, const std::string& pictureName,
                                    engine::TextMesh** price);
  // The shop item on offer, whose rewards the popup lists under its picture; empty for none.
  virtual std::string ProductId() const = 0;
  // Runs after the sound of the entry.
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  void Close(const std::any& result);
  std::string titleKey_;
  bool listRewards_ = true;  // the offer's rewards in a row under its picture

 private:
  void WriteTitle();
  void FillRewards();
  engine::Ref<engine::Object> rewards_;
  int localeToken_ = 0;
};

template <class T>
T* OfferPopup::BuildOffer(engine::Object* popups, const std::string& name, const std::string& titleKey,
                          const std::string& pictureName, engine::TextMesh** price) {
  engine::Object* member = engine::Object::Create(name, popups);
  T* handler = member->AddComponent<T>();
  handler->titleKey_ = titleKey;
  BuildFrame(member, handler, pictureName, price);
  return handler;
}

}  // namespace game::shop
