#include "src/scene/PopupEvent.h"

namespace SvcModule::SceneBase {

PopupEvent::Event& PopupEvent::OnWillEnter() {
  static Event e;
  return e;
}
PopupEvent::Event& PopupEvent::OnDidEnter() {
  static Event e;
  return e;
}
PopupEvent::Event& PopupEvent::OnWillLeave() {
  static Event e;
  return e;
}
PopupEvent::Event& PopupEvent::OnDidLeave() {
  static Event e;
  return e;
}

}  // namespace SvcModule::SceneBase
