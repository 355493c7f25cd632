#pragma once
// One object read from a JSON text resource, with a fallback when it cannot be read.
// T is read with nlohmann's from_json (the JSON reader's default settings).
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "src/foundation/core/ColoredDebug.h"
#include "src/foundation/core/JsonReader.h"

namespace SvcModule::Utility {

template <class T>
class JsonTextAssetLoader {
 public:
  JsonTextAssetLoader(std::string path, T defaultInstance)
      : path_(std::move(path)), defaultInstance_(std::move(defaultInstance)) {}

  // `instance` is the default unless the resource exists and reads as T. A missing
  // resource is quiet; a malformed one is logged in red with its text.
  bool TryLoad(T& instance) const {
    instance = defaultInstance_;
    auto text = engine::Resources::TryLoadText(path_);
    if (!text) return false;
    try {
      T loaded = foundation::JsonReader::Parse<nlohmann::json>(*text).template get<T>();
      instance = std::move(loaded);
      return true;
    } catch (const std::exception&) {
      SvcPlatform::Diagnostics::ColoredDebug::Log("Json 전환에 실패했습니다. " + *text,
                                                  SvcPlatform::Diagnostics::DebugColor::Red);
      return false;
    }
  }

  // Resources are read-only in a running game: writing one is an authoring-tool task.
  void Save(const T&) const {
    SvcPlatform::Diagnostics::ColoredDebug::Log(
        "JsonTextAssetLoader.Save : only available in the editor, check the caller (" + path_ + ")",
        SvcPlatform::Diagnostics::DebugColor::Red);
  }

  const std::string& path() const { return path_; }
  const T& defaultInstance() const { return defaultInstance_; }

 private:
  std::string path_;
  T defaultInstance_;
};

}  // namespace SvcModule::Utility
