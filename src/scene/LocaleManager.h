#pragma once
// The game's own player-facing texts, in English "EN", Japanese "JP" or Korean "KR".
// The chosen language is the stored "SET_LANGUAGE"; the texts of one language at a time
// are read from the CSV string table "StringTableExt" (the assets' strings/ folder) on
// first use and again on every ChangeLocaleLanguage, after which OnLocaleChange tells
// open screens to redraw. It also picks the language's sprites by a name suffix. The
// state belongs to the current App, so every App starts with a first use of its own.
#include <map>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicEvent.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}

namespace scene {

class LocaleManager {
 public:
  static constexpr const char* LanguageKey = "SET_LANGUAGE";
  static constexpr const char* TableName = "StringTableExt";

  // Raised after every ChangeLocaleLanguage.
  static foundation::AtomicEvent<>& OnLocaleChange();
  // The code whose texts are loaded.
  static std::string language();

  // The text of `key` in the loaded language, or `key` itself.
  static std::string GetString(const std::string& key);
  // Every key asked for in the current App that the loaded texts lack, sorted (tests:
  // a screen that shows a key instead of its text).
  static std::vector<std::string> MissingKeys();
  // Reads the stored language again, reloads its texts and raises OnLocaleChange.
  static void ChangeLocaleLanguage();
  // Empties the texts and reads them again for the loaded language.
  static void ReloadLocale();
  // Adds the loaded language's texts of the table `resName`; false (with a warning)
  // when there is no such table.
  static bool LoadStringTable(const std::string& resName);
  // On the first start (nothing stored) stores the device's language ("KR" for Korean,
  // "JP" for Japanese, else "EN"), saves and changes to it; afterwards nothing.
  static void SetLanguage();

  // By the stored language (default "EN"): "EN" gives `name`, "JP" `name` + "_jp",
  // "KR" `name` + "_kr"; another code gives `name`.
  static std::string GetLocaleSpriteName(const std::string& name);
  // Shows the stored language's picture of `name`; any other stored code leaves the
  // sprite as it is.
  static void SetLocaleSprite(engine::SpriteRenderer* sprite, const std::string& name);

  // The director's font and material for the stored language, chosen by the first part
  // (up to "_") of the text's material name: "outline" and "normal" take the outlined or
  // normal look of `en` in English and of `other` otherwise; any other name is left in
  // English and takes `other` with `other_normal` otherwise. Nothing without the
  // director's fonts.
  static void SetFont(engine::TextMesh* textMesh);

  // The loaded texts (tests, tools).
  static const std::map<std::string, std::string>& stringTable();
};

}  // namespace scene
