#include "src/foundation/data/ContextHolder.h"

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/data/ResourceFileSystem.h"

namespace foundation {

using SvcPlatform::Diagnostics::Debugger;

bool ContextHolderBase::KeyUsable(const std::optional<std::string>& key, const char* typeName) {
  if (key && !key->empty()) return true;
  Debugger::Warning(std::string("ContextHolder key is null for Type : ") + typeName);
  return false;
}

std::optional<nlohmann::ordered_json> ContextHolderBase::ParseStored(const std::string& key, const std::string& text,
                                                                     const char* typeName) {
  std::string error;
  auto parsed = JsonReader::TryParse(text, &error);
  if (!parsed) {
    LogUnreadable(key, typeName, "not valid JSON: " + error);
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    LogUnreadable(key, typeName, "not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

void ContextHolderBase::LogUnreadable(const std::string& key, const char* typeName, const std::string& reason) {
  Debugger::Error("ContextHolder.LoadContext : stored record \"" + key + "\" of Type : " + typeName +
                  " cannot be read (" + reason + "); starting from defaults, stored text kept");
}

// Records live in the stored settings unless someone installed another file system;
// a holder used before any data load gets the default rather than an error.
void ContextHolderBase::EnsureFileSystem() {
  if (!JsonFileSystem::HasVaileFileSystem()) JsonFileSystem::SetFileSystem(std::make_shared<ResourceFileSystem>());
}

std::string ContextHolderBase::Fetch(const std::string& key) {
  EnsureFileSystem();
  return JsonFileSystem::LoadContext(key);
}

void ContextHolderBase::Store(const std::string& key, const std::string& text) {
  EnsureFileSystem();
  JsonFileSystem::SaveContext(key, text);
}

}  // namespace foundation
