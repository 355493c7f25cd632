#include "src/foundation/core/ColoredDebug.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/prefs/Prefs.h"

namespace SvcPlatform::Diagnostics {

std::string ColoredDebug::ColorCode(DebugColor color) {
  switch (color) {
    case DebugColor::Cyan: return "00FFFF";
    case DebugColor::Lime: return "00FF22";
    case DebugColor::Yellow: return "FFFF00";
    case DebugColor::White: return "FFFFFF";
    case DebugColor::Orange: return "FAD656";
    case DebugColor::Purple: return "C99BFF";
    case DebugColor::Red: return "D77265";
  }
  throw std::out_of_range("color");
}

void ColoredDebug::Log(const std::string& message, DebugColor color) { Log(message, ColorCode(color)); }

void ColoredDebug::Log(const std::string& message, const std::string& htmlColorCode) {
  if (EnablePrefix()) engine::Console::Log("<color=#" + htmlColorCode + ">" + Prefix() + "</color>");
  engine::Console::Log("<color=#" + htmlColorCode + ">" + message + "</color>");
}

// The settings live in the running App; before there is one the defaults hold.
bool ColoredDebug::EnablePrefix() {
  return engine::App::TryCurrent() && engine::Prefs::GetInt(EnablePrefixKey, 0) == 1;
}
void ColoredDebug::SetEnablePrefix(bool enable) {
  if (engine::App::TryCurrent()) engine::Prefs::SetInt(EnablePrefixKey, enable ? 1 : 0);
}
std::string ColoredDebug::Prefix() {
  return engine::App::TryCurrent() ? engine::Prefs::GetString(PrefixKey, DefaultPrefix) : DefaultPrefix;
}
void ColoredDebug::SetPrefix(const std::string& prefix) {
  if (engine::App::TryCurrent()) engine::Prefs::SetString(PrefixKey, prefix);
}

}  // namespace SvcPlatform::Diagnostics
