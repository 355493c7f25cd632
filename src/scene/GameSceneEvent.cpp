#include "src/scene/GameSceneEvent.h"

namespace SvcModule::SceneBase {

GameSceneEvent::Event& GameSceneEvent::OnWillEnter() {
  static Event e;
  return e;
}
GameSceneEvent::Event& GameSceneEvent::OnDidEnter() {
  static Event e;
  return e;
}
GameSceneEvent::Event& GameSceneEvent::OnWillLeave() {
  static Event e;
  return e;
}
GameSceneEvent::Event& GameSceneEvent::OnDidLeave() {
  static Event e;
  return e;
}

}  // namespace SvcModule::SceneBase
