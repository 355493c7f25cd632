#pragma once
// Scripted input for headless tests: what a player's finger and keys would do, one
// frame per edge.
#include <string>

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

// The secondary (1) or middle (2) mouse button pressed or released at `screenPx`, one
// frame each.
void MouseButtonDown(TestApp& t, int button, Vec2 screenPx);
void MouseButtonUp(TestApp& t, int button, Vec2 screenPx);
// Fingers on the screen, as a touch screen reports them (0 lifts them all).
void SetTouchCount(TestApp& t, int fingers);

// Typing into the field that listens, as the keyboard would: `text` in UTF-8, with "\b"
// for Backspace and "\n" for Return; one frame.
void TypeText(TestApp& t, const std::string& text);

}  // namespace engine::test
