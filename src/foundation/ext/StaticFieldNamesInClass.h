#pragma once
// An inspector marker listing a type's public static field names. C++ cannot list a
// type's members, so a type that is listed names its own public static fields, in
// declaration order, in `static constexpr std::array staticFieldNames{...}`.
#include <string>
#include <vector>

namespace SvcModule::Utility {

class StaticFieldNamesInClass {
 public:
  explicit StaticFieldNamesInClass(std::vector<std::string> names) : fieldNames(std::move(names)) {}
  template <class T>
  static StaticFieldNamesInClass Of() {
    return StaticFieldNamesInClass(std::vector<std::string>(std::begin(T::staticFieldNames), std::end(T::staticFieldNames)));
  }
  std::vector<std::string> fieldNames;
};

}  // namespace SvcModule::Utility
