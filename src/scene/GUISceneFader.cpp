#include "src/scene/GUISceneFader.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "src/foundation/ext/TLTool.h"

namespace scene {

using engine::Color;

void GUISceneFader::Start() {
  backgroundStyle = SvcModule::Core::TLTool::CreateDummyTexture(32, 32, Color::black());
}

void GUISceneFader::FadeIn(float sec) { engine::StartRoutine(this, CoChangeFadeColor(0, sec)); }

void GUISceneFader::FadeOut(float sec, float alpha) { engine::StartRoutine(this, CoChangeFadeColor(alpha, sec)); }

engine::Routine GUISceneFader::CoChangeFadeColor(float alpha, float totalTime) {
  const Color from(0, 0, 0, fadeColor.a);
  const Color to(0, 0, 0, alpha);
  float elapsed = 0;
  while (elapsed < totalTime) {
    elapsed += static_cast<float>(engine::Time::deltaTime());
    float f = engine::Clamp01(elapsed / totalTime);
    fadeColor = f >= 1 ? to : Color::Lerp(from, to, f);
    co_await engine::NextFrame();
  }
}

std::optional<GUISceneFader::GuiLabel> GUISceneFader::OnGUI() const {
  if (fadeColor.a <= 0) return std::nullopt;
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return GuiLabel{engine::Rect{-10, -10, w + 10, h + 10}, fadeColor, -1000};
}

void GUISceneFader::LateUpdate() { DrawOverlay(OnGUI()); }

void GUISceneFader::OnDestroy() { cover_.reset(); }

void GUISceneFader::DrawOverlay(const std::optional<GuiLabel>& label) {
  if (!cover_) return;
  if (label) cover_->Draw(label->rect, label->color);
  else cover_->Hide();
}

}  // namespace scene
