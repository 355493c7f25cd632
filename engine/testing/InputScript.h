#pragma once
// Scripted input for headless tests: what a player's finger and keys would do, one
// frame per edge.
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/testing/TestApp.h"

namespace engine {
class Camera;
}

namespace engine::test {

// Pointer down at `screenPx` for one frame, up at the same point the next.
void TapScreen(TestApp& t, Vec2 screenPx);
// The same at the screen point where `cam` (the main camera when null) shows `world`.
// False, with nothing sent, when there is no camera.
bool TapWorld(TestApp& t, Vec3 world, Camera* cam = nullptr);
// The screen point where `cam` (or the main camera) shows `world`.
Vec2 WorldToScreen(Vec3 world, Camera* cam = nullptr);
// Key down for one frame, up the next.
void PressKey(TestApp& t, Key key);

// Single steps for drags: each feeds the change and runs one frame.
void PointerDown(TestApp& t, Vec2 screenPx);
void PointerMove(TestApp& t, Vec2 screenPx);
void PointerUp(TestApp& t, Vec2 screenPx);

}  // namespace engine::test
