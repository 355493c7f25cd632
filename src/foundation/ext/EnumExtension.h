#pragma once
// Stepping through an enumeration's defined values. C++ cannot list an enum's values,
// so an enumeration that is stepped declares them once:
//   template <> struct SvcModule::Utility::EnumValues<Color> {
//     static constexpr std::array values{Color::Red, Color::Green};
//   };
// The values are visited in ascending order of their numbers read as unsigned (a
// negative value comes after every non-negative one); a value listed under two names
// appears twice.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace SvcModule::Utility {

template <class E>
struct EnumValues;  // specialise with `static constexpr std::array values{...}`

class EnumExtension {
 public:
  // After the last defined value, the first; a value that is not defined gives the first.
  template <class E>
  static E NextOrFirst(E src) {
    auto values = Ordered<E>();
    if (values.empty()) throw std::out_of_range("EnumExtension.NextOrFirst: no defined values");
    auto pos = Position(values, src);
    if (pos + 1 == static_cast<std::ptrdiff_t>(values.size())) return values[0];
    return values[static_cast<size_t>(pos + 1)];
  }
  // Before the first defined value, the last; a value that is not defined raises
  // std::out_of_range.
  template <class E>
  static E PrevOrLast(E src) {
    auto values = Ordered<E>();
    auto pos = Position(values, src);
    if (pos == 0) return values.back();
    if (pos < 0) throw std::out_of_range("EnumExtension.PrevOrLast: value is not defined");
    return values[static_cast<size_t>(pos - 1)];
  }

 private:
  template <class E>
  static std::vector<E> Ordered() {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::vector<E> v(std::begin(EnumValues<E>::values), std::end(EnumValues<E>::values));
    std::stable_sort(v.begin(), v.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return v;
  }
  template <class E>
  static std::ptrdiff_t Position(const std::vector<E>& values, E src) {
    auto it = std::find(values.begin(), values.end(), src);
    return it == values.end() ? -1 : it - values.begin();
  }
};

}  // namespace SvcModule::Utility
