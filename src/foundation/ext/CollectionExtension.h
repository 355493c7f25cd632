#pragma once
// Emptiness test and a lazy shuffle of any sequence.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/foundation/ext/SequenceSource.h"

namespace SvcModule::Utility {

namespace detail {
// A generator with Next() (non-negative 32-bit) is asked directly; a standard engine
// goes through a distribution over the same range.
template <class R>
int32_t NextNonNegative(R& random) {
  if constexpr (requires { { random.Next() } -> std::convertible_to<int32_t>; }) {
    return static_cast<int32_t>(random.Next());
  } else {
    return std::uniform_int_distribution<int32_t>(0, 2147483646)(random);
  }
}
}  // namespace detail

class CollectionExtension {
 public:
  // The shared generator of shuffles given none: seeded once from the clock, kept for the
  // process.
  static std::mt19937& RandomCache();

  template <class C>
  static bool IsEmpty(const C& collection) { return std::ranges::begin(collection) == std::ranges::end(collection); }

  // Every walk of the result draws one key per element and yields the elements by
  // ascending key (stable), so two walks are two independent orders. `random` must
  // outlive the result; null means RandomCache().
  template <class C, class R = std::mt19937>
  static auto Shuffle(C&& collection, R* random = nullptr);
};

template <class C, class R>
class ShuffleSequence {
 public:
  using value_type = std::ranges::range_value_t<std::remove_cvref_t<C>>;
  ShuffleSequence(C&& c, R* random) : source_(std::forward<C>(c)), random_(random) {}

  class iterator {
   public:
    using value_type = ShuffleSequence::value_type;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(std::shared_ptr<std::vector<value_type>> items) : items_(std::move(items)) {}
    const value_type& operator*() const { return (*items_)[index_]; }
    iterator& operator++() { ++index_; return *this; }
    void operator++(int) { ++index_; }
    bool operator==(std::default_sentinel_t) const { return !items_ || index_ >= items_->size(); }

   private:
    std::shared_ptr<std::vector<value_type>> items_;
    size_t index_ = 0;
  };

  iterator begin() const {
    std::vector<std::pair<int32_t, value_type>> keyed;
    for (const auto& item : source_.get()) keyed.emplace_back(detail::NextNonNegative(*random_), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto items = std::make_shared<std::vector<value_type>>();
    items->reserve(keyed.size());
    for (auto& k : keyed) items->push_back(std::move(k.second));
    return iterator(std::move(items));
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  detail::SequenceSource<C> source_;
  R* random_;
};

template <class C, class R>
auto CollectionExtension::Shuffle(C&& collection, R* random) {
  if (!random) {
    if constexpr (std::is_same_v<R, std::mt19937>) random = &RandomCache();
    else throw std::invalid_argument("CollectionExtension.Shuffle: no generator");
  }
  return ShuffleSequence<C, R>(std::forward<C>(collection), random);
}

}  // namespace SvcModule::Utility
