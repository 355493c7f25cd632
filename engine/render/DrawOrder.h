#pragma once
// What each camera draws and in which order: cameras by ascending depth; inside one,
// renderers with larger world z first (smaller z is nearer and covers), then ascending
// sortingOrder, then creation order. Each item carries the world box its clips confine
// it to; an item whose clips leave nothing visible is left out.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Renderer;

struct DrawItem {
  Renderer* renderer = nullptr;
  std::optional<Rect> clip;  // world units; none: not confined
};

struct CameraPass {
  Camera* camera;
  std::vector<DrawItem> items;
};

std::vector<CameraPass> BuildDrawOrder();

}  // namespace engine
