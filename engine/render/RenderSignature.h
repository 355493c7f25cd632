#pragma once
// A fingerprint of what a renderer draws: everything that reaches the picture (what is
// drawn, where, how large, in which colour), so that renderers with equal fingerprints
// in one place of the draw order draw the same pixels. A painter uses it to keep what did
// not change since the frame before.
#include <cstdint>

namespace engine {

class Renderer;

uint64_t RenderSignature(const Renderer& renderer);

}  // namespace engine
