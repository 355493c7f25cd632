#pragma once
// A data asset with one instance, read on first use from the JSON text resource that
// the derived class names. T is the derived class itself, default-constructible and
// readable with nlohmann's from_json.
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/JsonReader.h"

namespace SvcModule::Utility {

template <class T>
class SingletonScriptableBase {
 public:
  virtual ~SingletonScriptableBase() = default;
  virtual void OnInitialize() {}
  virtual std::string GetPathUnderResourcesFolder() const = 0;

  // Null while the resource is missing (quietly) or unreadable (logged); the next call
  // tries again.
  static T* Instance() { return instance() ? instance().get() : Load(); }

  static T* Load() {
    std::string path = T().GetPathUnderResourcesFolder();  // a throw-away only to learn the name
    auto text = engine::Resources::TryLoadText(path);
    if (!text) return nullptr;
    try {
      auto json = foundation::JsonReader::Parse<nlohmann::json>(*text);
      instance() = std::make_unique<T>(json.template get<T>());
    } catch (const std::exception& e) {
      engine::Console::LogError("SingletonScriptableBase.Load : " + path + " cannot be read (" + e.what() + ")");
      return nullptr;
    }
    instance()->OnInitialize();
    return instance().get();
  }

  static void ResetForTesting() { instance().reset(); }

 private:
  static std::unique_ptr<T>& instance() {
    static std::unique_ptr<T> value;
    return value;
  }
};

}  // namespace SvcModule::Utility
