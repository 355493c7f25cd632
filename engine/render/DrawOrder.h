#pragma once
// What each camera draws and in which order: cameras by ascending depth; inside one,
// renderers with larger world z first (smaller z is nearer and covers), then ascending
// sortingOrder, then creation order.
#include <vector>

namespace engine {

class Camera;
class Renderer;

struct CameraPass {
  Camera* camera;
  std::vector<Renderer*> renderers;
};

std::vector<CameraPass> BuildDrawOrder();

}  // namespace engine
