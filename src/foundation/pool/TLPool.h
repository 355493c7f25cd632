#pragma once
// The object pool as the game calls it: objects made from named templates (names in
// any letter case), given back with Abandon and handed out again from the next frame.
#include "src/foundation/pool/Pool.h"

class TLPool {
 public:
  using Pool = SvcModule::TLPool::Pool;

  static bool Contains(const std::string& itemName) { return Pool::Contains(itemName); }
  static void WarmUpItem(const std::string& itemName, int count) { Pool::WarmUpItem(itemName, count); }
  static engine::Object* GetItem(const std::string& itemName, engine::Object* parent = nullptr) {
    return Pool::GetItem(itemName, parent);
  }
  template <class T>
  static T* GetItem(const std::string& itemName, engine::Object* parent = nullptr) {
    return Pool::GetItem<T>(itemName, parent);
  }
  static std::vector<engine::Object*> GetUsingItems(const std::optional<std::string>& itemName = std::nullopt) {
    return Pool::GetUsingItems(itemName);
  }
  template <class T>
  static std::vector<engine::Object*> GetUsingItems(const std::optional<std::string>& itemName = std::nullopt) {
    return Pool::GetUsingItems<T>(itemName);
  }
  static void Abandon(engine::Object* go) { Pool::Abandon(go); }
  static void Clear() { Pool::Clear(false); }
};
