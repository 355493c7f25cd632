#pragma once
// The neighbours of an element in a list, found at its first index by equality. A
// missing element, or a missing neighbour where the operation has no fallback, raises
// std::invalid_argument with the message the callers match on.
#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace SvcModule::Utility {

class ListExtension {
 public:
  static constexpr const char* kNotContained = "포함된 아이템이 아닙니다.";
  static constexpr const char* kIsLast = "마지막 아이템입니다.";
  static constexpr const char* kIsFirst = "첫 번째 아이템입니다.";

  template <class L, class T>
  static auto NextOf(const L& list, const T& item) {
    size_t i = IndexOf(list, item);
    if (i + 1 == list.size()) throw std::invalid_argument(kIsLast);
    return list[i + 1];
  }
  template <class L, class T>
  static auto NextOrDefault(const L& list, const T& item) {
    size_t i = IndexOf(list, item);
    using V = std::decay_t<decltype(list[0])>;
    return i + 1 == list.size() ? V{} : V(list[i + 1]);
  }
  template <class L, class T>
  static auto NextOrFirst(const L& list, const T& item) {
    size_t i = IndexOf(list, item);
    return i + 1 == list.size() ? list[0] : list[i + 1];
  }
  template <class L, class T>
  static auto PrevOf(const L& list, const T& item) {
    size_t i = IndexOf(list, item);
    if (i == 0) throw std::invalid_argument(kIsFirst);
    return list[i - 1];
  }
  template <class L, class T>
  static auto PrevOrDefault(const L& list, const T& item) {
    size_t i = IndexOf(list, item);
    using V = std::decay_t<decltype(list[0])>;
    return i == 0 ? V{} : V(list[i - 1]);
  }
  template <class L, class T>
  static auto PrevOrLast(const L& list, const T& item) {
    size_t i = IndexOf(list, item);
    return i == 0 ? list[list.size() - 1] : list[i - 1];
  }

 private:
  template <class L, class T>
  static size_t IndexOf(const L& list, const T& item) {
    auto it = std::find(std::begin(list), std::end(list), item);
    if (it == std::end(list)) throw std::invalid_argument(kNotContained);
    return static_cast<size_t>(std::distance(std::begin(list), it));
  }
};

}  // namespace SvcModule::Utility
