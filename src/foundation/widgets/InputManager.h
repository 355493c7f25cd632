#pragma once
// Turns the first touch and the back key into process-wide events, raised in
// subscription order. Positions are screen pixels with z 0.
#include "engine/core/Math.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/SingletonBehaviour.h"

namespace foundation {

class InputManager : public SingletonBehaviour<InputManager> {
 public:
  inline static AtomicEvent<engine::Vec3> onMouseDown;
  inline static AtomicEvent<engine::Vec3> onMouseUp;
  inline static AtomicEvent<engine::Vec3> onMousePress;
  inline static AtomicEvent<engine::Vec3> onMouseDrag;
  inline static AtomicEvent<> onEscape;
  // Seconds a back key blocks the next one.
  inline static double timeEscapeInterval = 0.6;

  bool buttonDown = false;
  engine::Vec3 mousePosition;
  double timeEscape = 0;  // when the last back key was taken

  void Update() override;
  // Whether a back key was released this frame on a device that has one, clear of the
  // previous one by more than timeEscapeInterval; taking it starts a new interval.
  bool CheckAndroidEscapeKeyState();
  // Blocks the back key for timeEscapeInterval from now.
  void ResetAndroidEscapeKeyState();

 private:
  void PointerStep();
  static double Now();
};

}  // namespace foundation
