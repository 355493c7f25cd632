#pragma once
// A process-wide board of scene objects by name. Entries stay until erased; an entry
// whose object has been destroyed reads as an empty handle, never a dangling pointer.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/foundation/core/SingletonBehaviour.h"

namespace SvcModule::Utility {

class WhiteBoard : public foundation::Singleton<WhiteBoard> {
 public:
  void Write(const std::string& key, engine::Object* value) { boards_[key] = value; }
  void Erase(const std::string& key) { boards_.erase(key); }
  // nullopt when the key is absent; an empty handle when its object is gone.
  std::optional<engine::Ref<engine::Object>> Read(const std::string& key) const {
    auto it = boards_.find(key);
    if (it == boards_.end()) return std::nullopt;
    return it->second;
  }
  // The T on the object under `key`; null when absent or destroyed.
  template <class T>
  T* Read(const std::string& key) const {
    auto entry = Read(key);
    engine::Object* object = entry ? entry->get() : nullptr;
    return object && !object->isDestroying() ? object->GetComponent<T>() : nullptr;
  }

 private:
  std::map<std::string, engine::Ref<engine::Object>> boards_;
};

}  // namespace SvcModule::Utility
