#pragma once
// Base of the holders: a game data record that owns one per-player record, kept in the
// stored settings as compact JSON under the holder's key and loaded on first use.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "src/foundation/data/ContextPool.h"
#include "src/foundation/data/JsonFields.h"
#include "src/foundation/data/JsonFileSystem.h"

namespace foundation {

class ContextHolderBase {
 public:
  ContextHolderBase() { ContextPool::Add(this); }
  ContextHolderBase(const ContextHolderBase&) { ContextPool::Add(this); }
  ContextHolderBase& operator=(const ContextHolderBase&) { return *this; }
  virtual ~ContextHolderBase() { ContextPool::Remove(this); }

  // The holder's own `key` field.
  virtual std::optional<std::string> GetKey() const = 0;
  // True when a stored record was used; false when the record started from its defaults
  // (nothing stored, no key, or a stored text that could not be read).
  virtual bool LoadContext() = 0;
  virtual void SaveContext() = 0;
  virtual bool HasRecord() const = 0;
  virtual const char* RecordTypeName() const = 0;

 protected:
  // Shared by every holder type; logs and answers nullopt for a text it cannot use.
  static std::optional<nlohmann::ordered_json> ParseStored(const std::string& key, const std::string& text,
                                                           const char* typeName);
  static void LogUnreadable(const std::string& key, const char* typeName, const std::string& reason);
  static bool KeyUsable(const std::optional<std::string>& key, const char* typeName);
  static std::string Fetch(const std::string& key);
  static void Store(const std::string& key, const std::string& text);
  static void EnsureFileSystem();

 private:
  friend class ContextPool;
  friend class ContextPool::List;
  // Where the pool keeps this holder; never copied with the holder.
  ContextPool::List* poolList_ = nullptr;
  size_t poolSlot_ = 0;
};

// T needs to_json/from_json over nlohmann::ordered_json and a static TypeName.
template <class T>
class ContextHolder : public ContextHolderBase {
 public:
  T& record() {
    if (!_cntx) LoadContext();
    return *_cntx;
  }
  void SetRecord(T value) { _cntx = std::move(value); }
  bool HasRecord() const override { return _cntx.has_value(); }
  const char* RecordTypeName() const override { return T::TypeName; }

  bool LoadContext() override {
    const auto key = GetKey();
    if (!KeyUsable(key, T::TypeName)) {
      _cntx = T();
      return false;
    }
    const std::string text = Fetch(*key);
    if (text.empty()) {
      _cntx = T();
      return false;
    }
    auto parsed = ParseStored(*key, text, T::TypeName);
    T fresh;
    if (parsed) {
      try {
        from_json(*parsed, fresh);
        _cntx = std::move(fresh);
        return true;
      } catch (const std::exception& e) {
        LogUnreadable(*key, T::TypeName, e.what());
      }
    }
    // The stored text stays as it is until the next save of this record.
    _cntx = T();
    return false;
  }

  void SaveContext() override {
    if (!_cntx) return;
    const auto key = GetKey();
    if (!KeyUsable(key, T::TypeName)) return;
    // A record type may write its compact JSON itself (the same text as the tree's dump),
    // where many of them are saved at once.
    if constexpr (requires(std::string& text, const T& v) { AppendCompactJson(text, v); }) {
      std::string text;
      text.reserve(128);
      AppendCompactJson(text, *_cntx);
      Store(*key, text);
    } else {
      nlohmann::ordered_json j;
      to_json(j, *_cntx);
      Store(*key, j.dump());
    }
  }

 protected:
  std::optional<T> _cntx;
};

}  // namespace foundation
