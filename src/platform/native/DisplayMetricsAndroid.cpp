#include "src/platform/native/DisplayMetricsAndroid.h"

#include <optional>

#include "engine/app/Application.h"
#include "sdk/native/Android.h"
#include "src/platform/PerAppState.h"

namespace platform {
namespace {

using sdk::native::DisplayMetrics;

DisplayMetrics Snapshot() {
  static detail::PerAppState<std::optional<DisplayMetrics>> snapshot;
  auto known = snapshot.Read([](const std::optional<DisplayMetrics>& m) { return m; });
  if (known) return *known;
  DisplayMetrics zero{0, 0, 0, 0, 0, 0, 0};
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return zero;
  DisplayMetrics m = sdk::native::Android::GetMetrics();
  snapshot.Write([&](std::optional<DisplayMetrics>& s) { s = m; });
  return m;
}

}  // namespace

float DisplayMetricsAndroid::Density() { return Snapshot().density; }
int DisplayMetricsAndroid::DensityDPI() { return Snapshot().densityDpi; }
int DisplayMetricsAndroid::HeightPixels() { return Snapshot().heightPixels; }
int DisplayMetricsAndroid::WidthPixels() { return Snapshot().widthPixels; }
float DisplayMetricsAndroid::ScaledDensity() { return Snapshot().scaledDensity; }
float DisplayMetricsAndroid::XDPI() { return Snapshot().xdpi; }
float DisplayMetricsAndroid::YDPI() { return Snapshot().ydpi; }

}  // namespace platform
