#pragma once
// The pieces the play screens' popups are made of: a member under the popups' root with
// its camera (drawn over the screen below, not clearing it) and curtain, a panel, labels,
// pictures and buttons that call back when tapped.
#include <array>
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
  static constexpr const char* kClick = "button_click";
  static constexpr const char* kDim = "dim";
  // Texts wrap to the width of a popup's panel.
  static constexpr float kTextWidth = 7.4f;

  // The popup member `name` under `popups`; its curtain dims what lies below.
  static engine::Object* BuildMember(const std::string& name, engine::Object* popups);
  // A sliced panel centred at `at`.
  static engine::SpriteRenderer* Panel(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                       engine::Vec2 size, const std::string& sprite = "panel");
  static engine::SpriteRenderer* Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                                         engine::Vec3 at, float scale = 1);
  static engine::TextMesh* Label(engine::Object* parent, const std::string& name, engine::Vec3 at, float size);
  // A burst of `count` `sprite`s flung out at `at` when played, falling as they fade.
  static engine::ParticleEmitter* Burst(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                        const std::string& sprite, int count, float speed, float size);
  // A tappable sliced button with a caption child "Label" (empty `caption`: none).
  static engine::UIItem* Button(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                std::function<void()> onClick, const std::string& sprite = "button");
  static engine::TextMesh* Caption(engine::UIItem* button);
  // The small corner button marked with a cross, named "BtnClose" (or `name`).
  static engine::UIItem* CloseButton(engine::Object* parent, engine::Vec3 at, std::function<void()> onClick,
                                     const std::string& name = "BtnClose");
  // The text at `path` below `root`: a label, or a button's caption.
  static engine::TextMesh* TextAt(const engine::Component* root, const std::string& path);
  // Gives `text` the language's font and `value`; nothing without a text.
  static void SetText(engine::TextMesh* text, const std::string& value);
  // A button caption is drawn smaller where its words would run past the button's edges.
  static void FitCaption(engine::TextMesh* text);
  static constexpr float kCaptionShare = 0.42f;
  // A tap handler calling `fn` on `handler` while it lives.
  template <class H>
  static std::function<void()> Call(H* handler, void (H::*fn)()) {
    engine::Ref<H> self(handler);
    return [self, fn] {
      if (H* h = self.get()) (h->*fn)();
    };
  }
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
  // `count` with its thousands grouped by commas; "0" for nothing.
  static std::string Grouped(int64_t count);
};

}  // namespace game
