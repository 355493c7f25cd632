#pragma once
// Handler and camera look-ups on screen objects.
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace SvcModule::Core {

class ObjectExtension {
 public:
  // The first component of `go` that is a screen or view handler, else nullptr.
  static engine::Component* GetHandler(engine::Object* go);
  // From `go` up through its parents: at the first objects with a handler, the first
  // camera among that object and its active descendants; nullptr when none is found.
  static engine::Camera* FindCameraForObject(engine::Object* go);
};

}  // namespace SvcModule::Core
