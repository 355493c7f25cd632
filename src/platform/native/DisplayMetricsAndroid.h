#pragma once
// A snapshot of the screen metrics, filled once on first use on Android; 0 elsewhere.
namespace platform {

class DisplayMetricsAndroid {
 public:
  static float Density();
  static int DensityDPI();
  static int HeightPixels();
  static int WidthPixels();
  static float ScaledDensity();
  static float XDPI();
  static float YDPI();
};

}  // namespace platform
