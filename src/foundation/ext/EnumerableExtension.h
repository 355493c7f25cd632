#pragma once
// Containment, joins, arg-max/min, random picks and lazy endless repetition over
// sequences.
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Random.h"
#include "src/foundation/ext/SequenceSource.h"

namespace SvcModule::Utility {

namespace detail {
template <class T>
std::string TextOf(const T& v) {
  if constexpr (std::is_convertible_v<const T&, std::string>) {
    return std::string(v);
  } else if constexpr (requires { v.ToString(); }) {
    return v.ToString();
  } else {
    std::ostringstream os;
    os << v;
    return os.str();
  }
}

enum class RepeatStop { Never, WhenFalse, WhenTrue };
}  // namespace detail

// Hands out the elements of its source again and again. Each pass starts a fresh walk of
// the source, so changed contents show in the next pass. With a validator the sequence
// ends, before the element in hand, once the validator says so. A source that yields
// nothing in a whole pass ends the sequence instead of spinning for ever.
template <class C>
class RepeatSequence {
 public:
  using Container = std::remove_cvref_t<C>;
  using value_type = std::ranges::range_value_t<Container>;
  RepeatSequence(C&& c, std::function<bool()> validator, detail::RepeatStop stop)
      : source_(std::forward<C>(c)), validator_(std::move(validator)), stop_(stop) {}

  class iterator {
   public:
    using value_type = RepeatSequence::value_type;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(const RepeatSequence* owner) : owner_(owner) { Advance(true); }
    const value_type& operator*() const { return *current_; }
    iterator& operator++() { Advance(false); return *this; }
    void operator++(int) { Advance(false); }
    bool operator==(std::default_sentinel_t) const { return done_; }

   private:
    using Inner = std::ranges::iterator_t<const Container>;
    void Advance(bool first) {
      const Container& c = owner_->source_.get();
      if (!first) ++current_;
      if (first || current_ == std::ranges::end(c)) {
        current_ = std::ranges::begin(c);  // a new pass
        if (current_ == std::ranges::end(c)) { done_ = true; return; }
      }
      if (owner_->stop_ != detail::RepeatStop::Never) {
        bool answer = owner_->validator_();
        if (answer == (owner_->stop_ == detail::RepeatStop::WhenTrue)) done_ = true;
      }
    }
    const RepeatSequence* owner_ = nullptr;
    Inner current_{};
    bool done_ = false;
  };

  iterator begin() const { return iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  detail::SequenceSource<C> source_;
  std::function<bool()> validator_;
  detail::RepeatStop stop_;
};

class EnumerableExtension {
 public:
  // Every element of `other` is in `target`; an empty `other` gives true.
  template <class A, class B>
  static bool ContainsRange(const A& target, const B& other) {
    for (const auto& o : other)
      if (std::find(std::ranges::begin(target), std::ranges::end(target), o) == std::ranges::end(target)) return false;
    return true;
  }
  template <class A, class B>
  static bool IsSubsetOf(const A& target, const B& other) { return ContainsRange(other, target); }

  template <class C, class F>
  static void ForEach(const C& source, const F& action) {
    for (const auto& item : source) {
      if constexpr (std::is_constructible_v<bool, const F&>) {
        if (!action) continue;  // the walk still runs to its end
      }
      action(item);
    }
  }

  // Each element's text followed by the separator, then the last separator cut off. An
  // empty sequence gives the empty text.
  template <class C>
  static std::string Join(const C& arr, char separator) { return Join(arr, std::string(1, separator)); }
  template <class C>
  static std::string Join(const C& arr, const std::string& separator) {
    std::string out;
    bool any = false;
    for (const auto& item : arr) {
      out += detail::TextOf(item);
      out += separator;
      any = true;
    }
    if (any) out.resize(out.size() - separator.size());
    return out;
  }
  template <class C>
  static std::string Join(const C& arr, const char* separator) { return Join(arr, std::string(separator)); }

  // The element with the greatest (least) key, the earliest among equal keys; each key is
  // computed once. An empty sequence raises std::logic_error.
  template <class C, class K>
  static auto MaxBy(const C& source, const K& keySelector) { return Best<true>(source, keySelector); }
  template <class C, class K>
  static auto MinBy(const C& source, const K& keySelector) { return Best<false>(source, keySelector); }

  // Uniform over the elements by the engine's random source. Absent or empty raises
  // std::runtime_error.
  template <class C>
  static auto PickRandom(const C* arr) {
    if (!arr || std::ranges::begin(*arr) == std::ranges::end(*arr))
      throw std::runtime_error("리스트가 null이거나 인자가 없습니다.");
    auto count = std::ranges::distance(*arr);
    auto it = std::ranges::begin(*arr);
    std::advance(it, engine::Random::Range(0, static_cast<int>(count)));
    return *it;
  }
  template <class C>
  static auto PickRandom(const C& arr) { return PickRandom(&arr); }
  template <class C>
  static auto PickRandomOrDefault(const C* arr) {
    using T = std::ranges::range_value_t<C>;
    if (!arr || std::ranges::begin(*arr) == std::ranges::end(*arr)) return T{};
    return static_cast<T>(PickRandom(arr));
  }
  template <class C>
  static auto PickRandomOrDefault(const C& arr) { return PickRandomOrDefault(&arr); }

  // Lazy: nothing is walked until the result is. A named container is watched (later
  // contents show in later passes); a temporary is kept by the result.
  template <class C>
  static RepeatSequence<C> RepeatInfinitely(C&& target) {
    return RepeatSequence<C>(std::forward<C>(target), {}, detail::RepeatStop::Never);
  }
  template <class C>
  static RepeatSequence<C> RepeatWhile(C&& target, std::function<bool()> continueValidator) {
    return RepeatSequence<C>(std::forward<C>(target), std::move(continueValidator), detail::RepeatStop::WhenFalse);
  }
  template <class C>
  static RepeatSequence<C> RepeatUntil(C&& target, std::function<bool()> continueValidator) {
    return RepeatSequence<C>(std::forward<C>(target), std::move(continueValidator), detail::RepeatStop::WhenTrue);
  }

 private:
  template <bool greatest, class C, class K>
  static auto Best(const C& source, const K& keySelector) {
    auto it = std::ranges::begin(source);
    auto end = std::ranges::end(source);
    if (it == end) throw std::logic_error("Sequence contains no elements");
    auto best = it;
    auto bestKey = keySelector(*it);
    for (++it; it != end; ++it) {
      auto key = keySelector(*it);
      if (greatest ? (bestKey < key) : (key < bestKey)) {
        best = it;
        bestKey = std::move(key);
      }
    }
    return *best;
  }
};

}  // namespace SvcModule::Utility
