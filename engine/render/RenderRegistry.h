#pragma once
// Which cameras, renderers and clips exist in an App. Components register themselves on
// Awake; entries are weak, so a destroyed component simply drops out.
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class ClipRect;
class Renderer;

class RenderRegistry : public AppService {
 public:
  explicit RenderRegistry(App&) {}
  static RenderRegistry* Of(App* app);  // nullptr when app is null

  void Add(Camera* camera);
  void Add(Renderer* renderer);
  void Add(ClipRect* clip);

  // Live entries in registration order; dead ones are pruned on the way.
  std::vector<Camera*> Cameras();
  std::vector<Renderer*> Renderers();
  std::vector<ClipRect*> Clips();

 private:
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Renderer>> renderers_;
  std::vector<Ref<ClipRect>> clips_;
};

}  // namespace engine
