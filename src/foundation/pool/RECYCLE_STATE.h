#pragma once
// The recycle state of a pooled object: ABANDONED (given back, waiting for the next
// recycle step), PREPARED (ready to hand out), OCCUPIED (in use).
#include <any>
#include <cstdint>

namespace SvcModule::TLPool {

struct RECYCLE_STATE {
  int32_t value = 0;

  constexpr RECYCLE_STATE() = default;
  constexpr explicit RECYCLE_STATE(int32_t v) : value(v) {}

  static const RECYCLE_STATE ABANDONED;
  static const RECYCLE_STATE PREPARED;
  static const RECYCLE_STATE OCCUPIED;

  constexpr bool operator==(const RECYCLE_STATE& o) const { return value == o.value; }
  constexpr bool operator!=(const RECYCLE_STATE& o) const { return value != o.value; }
  constexpr bool operator==(int32_t v) const { return value == v; }
  constexpr bool operator!=(int32_t v) const { return value != v; }
  bool Equals(const RECYCLE_STATE& o) const { return value == o.value; }
  // False unless `obj` holds a RECYCLE_STATE of the same value.
  bool Equals(const std::any& obj) const {
    const RECYCLE_STATE* s = std::any_cast<RECYCLE_STATE>(&obj);
    return s && s->value == value;
  }
  int32_t GetHashCode() const { return value; }
};

inline constexpr RECYCLE_STATE RECYCLE_STATE::ABANDONED{0};
inline constexpr RECYCLE_STATE RECYCLE_STATE::PREPARED{1};
inline constexpr RECYCLE_STATE RECYCLE_STATE::OCCUPIED{2};

}  // namespace SvcModule::TLPool

// The same three values as plain integers, for callers outside the module.
struct RECYCLE_STATE {
  static constexpr int32_t ABANDONED = 0;
  static constexpr int32_t PREPARED = 1;
  static constexpr int32_t OCCUPIED = 2;
};
