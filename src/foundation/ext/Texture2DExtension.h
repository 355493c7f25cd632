#pragma once
#include "src/foundation/toolkit/Texture2D.h"

namespace SvcModule::Utility {

class Texture2DExtension {
 public:
  // Crops in place to the smallest block holding every pixel with alpha above 0; the
  // caller applies. A picture with no such pixel has nothing to keep: logged, and left
  // as it is (false).
  static bool Trim(foundation::Texture2D& texture);
};

}  // namespace SvcModule::Utility
