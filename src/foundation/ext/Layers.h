#pragma once
// Names of the 32 object layers. The engine numbers layers only; the game's layer names
// live here. The built-in names are set from the start.
#include <string>

namespace foundation {

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 for a name that no layer has.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  // Ignored outside 0 to 31.
  static void SetLayerName(int layer, const std::string& name);
};

}  // namespace foundation
