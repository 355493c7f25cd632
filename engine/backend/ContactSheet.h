#pragma once
// Pictures side by side on one sheet, each shrunk to a common width with its caption
// under it: a glance at several moments of a run.
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/Image.h"

namespace engine {

// Empty pictures are left out; an empty sheet when none is left. The captions are drawn
// with the assets' fonts.
Image MakeContactSheet(const std::vector<std::pair<std::string, Image>>& pictures, int cellWidth = 360);

}  // namespace engine
