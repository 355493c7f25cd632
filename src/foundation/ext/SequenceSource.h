#pragma once
// How the lazy sequences keep their source: a named container is watched by pointer
// (its later contents are what a new walk sees), a temporary is moved in and owned.
#include <type_traits>
#include <utility>

namespace SvcModule::Utility::detail {

template <class C>
class SequenceSource {
 public:
  using Container = std::remove_cvref_t<C>;
  explicit SequenceSource(C&& c) : held_(Hold(std::forward<C>(c))) {}
  const Container& get() const {
    if constexpr (std::is_lvalue_reference_v<C>) return *held_; else return held_;
  }

 private:
  using Held = std::conditional_t<std::is_lvalue_reference_v<C>, const Container*, Container>;
  static Held Hold(C&& c) {
    if constexpr (std::is_lvalue_reference_v<C>) return &c; else return Container(std::move(c));
  }
  Held held_;
};

}  // namespace SvcModule::Utility::detail
