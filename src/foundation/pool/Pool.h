#pragma once
// The pool settings asset ("TLPoolSetting": the templates registered at start and the
// folder of templates loaded on demand) and the module's static entry points.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace SvcModule::TLPool {

class Pool {
 public:
  enum class CLEARFLAG { NONE = 0, DONTCLEAR = 1 };

  std::vector<std::string> templates;  // template names, registered when the manager starts
  std::string templatePath;            // folder of templates loaded on demand

  // Process-wide.
  static CLEARFLAG clearFlag;
  static bool initialized;

  // Loads the settings on first use; an empty settings object when the asset is missing
  // or malformed.
  static Pool& Instance();
  static void Initialize();

  static bool Contains(const std::string& itemName);
  static void WarmUpItem(const std::string& itemName, int count);
  static engine::Object* GetItem(const std::string& itemName, engine::Object* parent = nullptr);
  template <class T>
  static T* GetItem(const std::string& itemName, engine::Object* parent = nullptr) {
    engine::Object* o = GetItem(itemName, parent);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static std::vector<engine::Object*> GetUsingItems(const std::optional<std::string>& itemName = std::nullopt);
  template <class T>
  static std::vector<engine::Object*> GetUsingItems(const std::optional<std::string>& itemName = std::nullopt) {
    std::vector<engine::Object*> out;
    for (engine::Object* o : GetUsingItems(itemName))
      if (o->GetComponent<T>()) out.push_back(o);
    return out;
  }
  static bool IsOccupied(engine::Object* go);
  static void Abandon(engine::Object* go);
  static void AbandonImmediate(engine::Object* go);
  static void Clear(bool force = false);
  static void ClearPool(bool force = false);

  // Forgets the loaded settings and the process-wide flags (test isolation).
  static void ResetForTesting();
};

}  // namespace SvcModule::TLPool
