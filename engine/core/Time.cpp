#include "engine/core/Time.h"

#include "engine/core/App.h"

namespace engine {

double Time::time() { return App::Current().time().inFixedStep ? App::Current().time().fixedTime : App::Current().time().time; }
double Time::unscaledTime() { return App::Current().time().unscaledTime; }
double Time::deltaTime() {
  auto& t = App::Current().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
double Time::unscaledDeltaTime() { return App::Current().time().unscaledDeltaTime; }
double Time::realtimeSinceStartup() { return App::Current().RealtimeSinceStartup(); }
double Time::fixedDeltaTime() { return App::Current().time().fixedDeltaTime; }
double Time::fixedTime() { return App::Current().time().fixedTime; }
int Time::frameCount() { return App::Current().time().frameCount; }
double Time::timeScale() { return App::Current().time().timeScale; }
void Time::SetTimeScale(double scale) { App::Current().time().timeScale = scale < 0 ? 0 : scale; }
void Time::SetFixedDeltaTime(double step) {
  if (step > 0) App::Current().time().fixedDeltaTime = step;
}

}  // namespace engine
