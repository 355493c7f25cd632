#include "src/foundation/data/ContextHolder.h"

#include "src/foundation/core/Debugger.h"

namespace foundation {

using SvcPlatform::Diagnostics::Debugger;

bool ContextHolderBase::KeyUsable(const std::optional<std::string>& key, const char* typeName) {
  if (key && !key->empty()) return true;
  Debugger::Warning(std::string("ContextHolder key is null for Type : ") + typeName);
  return false;
}

std::optional<nlohmann::ordered_json> ContextHolderBase::ParseStored(const std::string& key, const std::string& text,
                                                                     const char* typeName) {
  auto parsed = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    LogUnreadable(key, typeName, "not valid JSON");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    LogUnreadable(key, typeName, "not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

void ContextHolderBase::LogUnreadable(const std::string& key, const char* typeName, const std::string& reason) {
  Debugger::Error("ContextHolder.LoadContext : stored record \"" + key + "\" of Type : " + typeName +
                  " cannot be read (" + reason + "); starting from defaults, stored text kept");
}

void ContextHolderBase::Store(const std::string& key, const std::string& text) { JsonFileSystem::SaveContext(key, text); }

}  // namespace foundation
