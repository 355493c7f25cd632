#pragma once
// The one kit every popup is built from, the play screens' and the shop's: a member under
// the popups' root with its camera (drawn over the screen below, not clearing it) and
// curtain, the dimming backdrop, panels, labels in the game's outlined look, pictures,
// bursts and buttons that call back when tapped; the texts popups fill in (the level
// title, a string with its "{0}", grouped counts) and the play popups' mission slots and
// ribbon pass. A `Look` says how one family of popups wears these parts.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/board/play/PuzzleMission.h"
#include "src/foundation/data/LevelData.h"

namespace game {

class PopupParts {
 public:
  static constexpr const char* kCollection = "ui";
  static constexpr const char* kShopCollection = "shop";
  static constexpr const char* kClick = "button_click";
  static constexpr const char* kDim = "dim";
  // Texts wrap to the width of a popup's panel.
  static constexpr float kTextWidth = 7.4f;
  static constexpr float kCaptionShare = 0.42f;

  // How one family of popups wears the parts.
  struct Look {
    // Where its pictures and faces come from (the kit's own panel and button always
    // come from the interface kit).
    const char* collection;
    // The width its labels wrap to; 0: one line.
    float wrap;
    // Its labels take the language's font when made (texts written straight in), not
    // when SetText gives them their words.
    bool fontAtOnce;
    // How far a button's caption sits above the button's centre.
    float captionRise;
    // Its close button is this picture; none: a small button marked with a cross.
    const char* closeSprite;
    // Each member stands apart from the screens and from the other popups, and dims what
    // lies below with a backdrop of its own (`Dim`).
    bool standsApart;
  };
  // The play screens' popups.
  static constexpr Look kPlay{kCollection, kTextWidth, false, 0, nullptr, false};
  // The shop's popups.
  static constexpr Look kShop{kShopCollection, 0, true, 0.02f, "btn_close", true};

  // The popup member `name` under `popups`. A play popup's curtain dims what lies below.
  static engine::Object* BuildMember(const std::string& name, engine::Object* popups, const Look& look = kPlay);
  // The camera and curtain of a member that stands apart, on a member made elsewhere.
  static void AddCameraAndCurtain(engine::Object* member);
  // The dimming backdrop over the whole screen; it swallows the taps around the panel.
  static engine::Object* Dim(engine::Object* parent);
  // The dimming curtain's picture `name` over the whole screen, centred at `at`.
  static engine::SpriteRenderer* Backdrop(engine::Object* parent, const std::string& name, engine::Vec3 at);
  // A sliced panel centred at `at`.
  static engine::SpriteRenderer* Panel(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                       engine::Vec2 size, const std::string& sprite = "panel",
                                       const Look& look = kPlay);
  static engine::SpriteRenderer* Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                                         engine::Vec3 at, float scale = 1, const Look& look = kPlay);
  static engine::TextMesh* Label(engine::Object* parent, const std::string& name, engine::Vec3 at, float size,
                                 const Look& look = kPlay);
  // A burst of `count` `sprite`s flung out at `at` when played, falling as they fade.
  static engine::ParticleEmitter* Burst(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                        const std::string& sprite, int count, float speed, float size);
  // A tappable sliced button with a caption child "Label".
  static engine::UIItem* Button(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                std::function<void()> onClick, const std::string& sprite = "button",
                                const Look& look = kPlay);
  static engine::TextMesh* Caption(engine::UIItem* button);
  // The corner button that closes the popup, named "BtnClose" (or `name`).
  static engine::UIItem* CloseButton(engine::Object* parent, engine::Vec3 at, std::function<void()> onClick,
                                     const std::string& name = "BtnClose", const Look& look = kPlay);
  // The text at `path` below `root`: a label, or a button's caption.
  static engine::TextMesh* TextAt(const engine::Component* root, const std::string& path);
  // Gives `text` the language's font and `value`; nothing without a text.
  static void SetText(engine::TextMesh* text, const std::string& value);
  // A button caption is drawn smaller where its words would run past the button's edges.
  static void FitCaption(engine::TextMesh* text);
  // A tap handler calling `fn` on `handler` while it lives.
  template <class H>
  static std::function<void()> Call(H* handler, void (H::*fn)()) {
    engine::Ref<H> self(handler);
    return [self, fn] {
      if (H* h = self.get()) (h->*fn)();
    };
  }
  static void PlayClick();
  // Four mission slots under `root`, two units apart, centred for four.
  using MissionSlots = std::array<engine::Ref<board::PuzzleMission>, 4>;
  static MissionSlots BuildMissions(engine::Object* root);
  // Shows a slot per mission of `level` (the rest hidden), initialised as cleared or not,
  // and moves `root` to x = 4 - (missions) + `shift` so they stand centred. The count.
  static int FillMissions(const MissionSlots& slots, engine::Object* root, const Data::LevelData* level, bool isClear,
                          float shift = 0);
  // The ribbon's pass: in from the left over 0.5 s, a 1.5 s stay, out to the right over
  // 0.2 s and 0.3 s more; "ribbonpop" as it starts.
  static engine::Routine CoSlide(engine::Ref<engine::Object> bg);
  // The level title, "{m_level} {stage + 1}".
  static std::string LevelTitle(const Data::LevelData* level);
  // The string of `key` with "{0}" given `value`.
  static std::string Text(const std::string& key, const std::string& value = "");
  // `count` with its thousands grouped by commas; "0" for nothing (the coin balances too).
  static std::string Grouped(int64_t count);

 private:
  // `o` answers a tap inside `hit`: it springs and calls `onClick`.
  static engine::UIItem* MakeTappable(engine::Object* o, engine::Vec2 hit, std::function<void()> onClick);
};

}  // namespace game
