#include "src/scene/localization/LocalizationText.h"

#include "engine/core/Object.h"
#include "src/scene/localization/LineBreaks.h"
#include "src/scene/localization/LocalizationHelper.h"

namespace scene {

void LocalizationText::Awake() {
  text = GetComponent<engine::TextMesh>();
  CheckDefaultValue();
}

void LocalizationText::CheckDefaultValue() {
  if (textKey.empty()) textKey = gameObject()->name();
  if (fontKey.empty()) fontKey = CurrentFontName();
  if (fontMaterialKey.empty()) fontMaterialKey = CurrentMaterialName();
}

void LocalizationText::Initialize() {
  if (const engine::TextMesh* t = text.get()) textKey = t->text;
  fontKey = CurrentFontName();
  fontMaterialKey = CurrentMaterialName();
}

std::string LocalizationText::CurrentFontName() const {
  const engine::TextMesh* t = text.get();
  if (!t) return {};
  return t->fontAsset() ? t->fontAsset()->name : t->font;
}

std::string LocalizationText::CurrentMaterialName() const {
  const engine::TextMesh* t = text.get();
  if (!t || !t->sharedMaterial()) return {};
  std::string name = t->sharedMaterial()->name;
  const std::string instance = " (Instance)";
  for (auto at = name.find(instance); at != std::string::npos; at = name.find(instance)) name.erase(at, instance.size());
  return name;
}

void LocalizationText::OnEnable() {
  ReloadAll();
  LocalizationHelper::AddListener(this);
}

void LocalizationText::OnDisable() {
  if (LocalizationHelper::HasManager()) LocalizationHelper::RemoveListener(this);
}

void LocalizationText::OnChangeLanguage(engine::SystemLanguage, engine::SystemLanguage) { ReloadAll(); }

void LocalizationText::ReloadAll() {
  ChangeText();
  ChangeFont();
  ChangeFontMaterial();
}

void LocalizationText::ChangeText() {
  engine::TextMesh* t = text.get();
  if (!t || textKey == NoText || skipChangeText) return;
  const std::string s = LocalizationHelper::GetString(textKey);
  if (s.empty()) return;
  t->text = WithLineBreaks(s);
}

void LocalizationText::ChangeFont() {
  engine::TextMesh* t = text.get();
  if (!t || fontKey.empty()) return;
  auto f = LocalizationHelper::GetFont(fontKey);
  if (f && f != t->fontAsset()) t->SetFontAsset(f);
}

void LocalizationText::ChangeFontMaterial() {
  engine::TextMesh* t = text.get();
  if (!t || fontMaterialKey.empty()) return;
  auto m = LocalizationHelper::GetMaterial(fontMaterialKey);
  if (m && m != t->sharedMaterial()) t->SetSharedMaterial(m);
}

}  // namespace scene
