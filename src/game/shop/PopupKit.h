#pragma once
// What every shop and reward popup is made of: the popup member under the popups' root
// (a camera that draws over the screen below without clearing it, the director's input
// curtain), the dimming backdrop, a panel, labels in the game's outlined look, pictures
// and buttons that play the click before they act. The popups' own files only place these.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game::shop {

class PopupKit {
 public:
  static constexpr const char* kCollection = "shop";
  static constexpr const char* kClick = "button_click";

  // The member `name` under `popups`, with its camera and the director's curtain.
  static engine::Object* BuildMember(const std::string& name, engine::Object* popups);
  // The camera and the director's curtain on a member made elsewhere.
  static void AddCameraAndCurtain(engine::Object* member);
  // The dimming backdrop over the whole screen; it swallows the taps around the panel.
  static engine::Object* Dim(engine::Object* parent);
  // A sliced panel of `size`, centred at `at`.
  static engine::SpriteRenderer* Panel(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                       engine::Vec2 size, const std::string& sprite = "panel");
  static engine::SpriteRenderer* Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                                         engine::Vec3 at, float scale = 1, const std::string& collection = kCollection);
  // An outlined label in the current language's font.
  static engine::TextMesh* Label(engine::Object* parent, const std::string& name, engine::Vec3 at, float size);
  // A button face of `size` with a label; `onClick` runs on a tap (the popups play the click themselves).
  static engine::UIItem* Button(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                std::function<void()> onClick, engine::TextMesh** label = nullptr,
                                const std::string& face = "button");
  // A round close button marked with a cross.
  static engine::UIItem* CloseButton(engine::Object* parent, engine::Vec3 at, std::function<void()> onClick);

  // The coin balance as the shops write it: grouped thousands, "0" for none.
  static std::string CoinText(int count);
  // `format` with "{0}", "{1}", ... replaced by `args` in order.
  static std::string Format(std::string format, std::initializer_list<std::string> args);
  static void PlayClick();
  // The outlined look in the current language's font and material. The look is set again
  // first, since the language's material no longer says that the label is outlined.
  static void Refont(engine::TextMesh* text);
};

}  // namespace game::shop
