#pragma once
// Base of interface components reachable by their class name while they exist: the
// last one made of a class is on the board until any one of that class is destroyed.
// T is the derived class itself. A derived Awake or OnDestroy calls this one.
#include <string>

#include "engine/core/Component.h"
#include "src/foundation/core/TypeNames.h"
#include "src/foundation/ext/WhiteBoard.h"

namespace SvcModule::Utility {

template <class T>
class WhiteBoardBehaviour : public engine::Component {
 public:
  // T's simple name, without namespace.
  static std::string Name() {
    std::string full = foundation::FullTypeName<T>();
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
  }
  static T* Instance() { return WhiteBoard::Instance().Read<T>(Name()); }

  void Awake() override {
    engine::Component::Awake();
    WhiteBoard::Instance().Write(Name(), gameObject());
  }
  void OnDestroy() override {
    WhiteBoard::Instance().Erase(Name());
    engine::Component::OnDestroy();
  }
};

}  // namespace SvcModule::Utility
