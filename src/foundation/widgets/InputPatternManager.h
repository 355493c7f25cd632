#pragma once
// Recognises gestures drawn over a 3 x 3 grid of screen regions, numbered 1 2 3 along
// the bottom row to 7 8 9 along the top, e.g. "12321". A registered pattern's callback
// runs when the pointer is lifted inside a region after drawing it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/foundation/core/SingletonBehaviour.h"

namespace foundation {

class InputPatternManager : public SingletonBehaviour<InputPatternManager> {
 public:
  // Callbacks are told apart by identity: keep the pointer to unregister it.
  using Callback = std::shared_ptr<const std::function<void()>>;

  engine::Ref<engine::Camera> viewCamera;
  int32_t patternIndex = -1;
  std::string pattern;
  std::map<std::string, Callback> map;

  // The first registration of a pattern wins. An empty pattern or callback is asserted;
  // an empty callback is not kept (it could not be called).
  static void RegisterPattern(const std::string& pattern, Callback callback);
  // Removes the pattern only when it is registered with this same callback.
  static void UnRegisterPattern(const std::string& pattern, const Callback& callback);

  void Start() override;
  void OnDestroy() override;
  // 1 to 9 for a point near a region's centre, -1 elsewhere (or without a camera).
  int32_t PatternIndex(engine::Vec3 mousePosition) const;

 private:
  void OnMouseDown(engine::Vec3 position);
  void OnMouseDrag(engine::Vec3 position);
  void OnMouseUp(engine::Vec3 position);
  int downToken_ = 0, dragToken_ = 0, upToken_ = 0;
};

}  // namespace foundation
