#include "engine/render/RenderSignature.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// FNV-1a over the bytes of each field.
class Fingerprint {
 public:
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001B3ull;
  }
  template <class T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&v, sizeof v);
  }
  void Add(const std::string& s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  template <class T>
  void Add(const std::vector<T>& v) {
    Add(v.size());
    if (!v.empty()) Bytes(v.data(), v.size() * sizeof(T));
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace

uint64_t RenderSignature(const Renderer& r) {
  Fingerprint f;
  const Affine2D m = r.transform().LocalToWorld();
  f.Add(m.a), f.Add(m.b), f.Add(m.c), f.Add(m.d), f.Add(m.tx), f.Add(m.ty);
  f.Add(r.DrawColor());
  if (const Material* mat = r.sharedMaterial().get()) {
    f.Add(mat->name), f.Add(mat->textureCollection), f.Add(mat->texture), f.Add(mat->outlineWidth);
    f.Add(mat->outlineColor), f.Add(mat->bold);
  }
  if (const auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    f.Add(1);
    f.Add(s->collection), f.Add(s->spriteName), f.Add(s->flipX), f.Add(s->flipY), f.Add(s->drawMode);
    f.Add(s->size), f.Add(s->anchor), f.Add(s->clipRect), f.Add(s->pixelsPerUnit);
  } else if (const auto* t = dynamic_cast<const TextMesh*>(&r)) {
    f.Add(2);
    f.Add(t->text), f.Add(t->font), f.Add(t->size), f.Add(t->anchor), f.Add(t->alignment), f.Add(t->wrapWidth);
    f.Add(t->lineSpacing), f.Add(t->offset);
  } else if (const auto* me = dynamic_cast<const MeshRenderer*>(&r)) {
    f.Add(3);
    f.Add(me->vertices), f.Add(me->uv), f.Add(me->colors), f.Add(me->triangles), f.Add(me->collection);
    f.Add(me->texture), f.Add(me->textureOffset), f.Add(me->textureScale);
  } else if (const auto* p = dynamic_cast<const ParticleEmitter*>(&r)) {
    f.Add(4);
    f.Add(p->collection), f.Add(p->spriteName), f.Add(p->particles());
  } else if (const auto* k = dynamic_cast<const SkeletonAnimation*>(&r)) {
    f.Add(5);
    f.Add(k->collection), f.Add(k->spriteName), f.Add(k->size), f.Add(k->Pulse());
  }
  return f.value();
}

}  // namespace engine
