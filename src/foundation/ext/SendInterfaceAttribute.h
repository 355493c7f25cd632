#pragma once
// Marker of a class that provides one instance of itself, made with its parameterless
// constructor, for `desiredType`.
#include <cstdint>
#include <typeindex>

namespace SvcModule::Thornback {

class SendInterfaceAttribute {
 public:
  SendInterfaceAttribute(std::type_index desiredType, int32_t order) : desiredType(desiredType), order(order) {}
  std::type_index desiredType;
  int32_t order;
};

}  // namespace SvcModule::Thornback
