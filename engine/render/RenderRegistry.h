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
  // How many entries the lists hold, dead ones included: bounded by twice the live ones.
  size_t KeptEntries() const { return cameras_.refs.size() + renderers_.refs.size() + clips_.refs.size(); }

 private:
  // Entries of components gone since hold their weak handles' control blocks: a run that
  // never draws (the automatic player) would keep every block it ever made. Each list is
  // pruned when it has doubled since its last pruning, so the cost stays amortised.
  template <class T>
  struct List {
    std::vector<Ref<T>> refs;
    size_t pruneAt = 64;
    void Add(T* item);
    std::vector<T*> Live();
  };
  List<Camera> cameras_;
  List<Renderer> renderers_;
  List<ClipRect> clips_;
};

}  // namespace engine
