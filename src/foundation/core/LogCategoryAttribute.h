#pragma once
#include <string>

namespace SvcPlatform::Diagnostics {

// Marks a type or member with a log category; nothing reads it yet.
struct LogCategoryAttribute {
  explicit LogCategoryAttribute(std::string category) : category(std::move(category)) {}
  std::string category;
};

}  // namespace SvcPlatform::Diagnostics
