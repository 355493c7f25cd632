#pragma once
// Tables keep a line break inside a text as the two characters backslash and "n", so
// that a row stays on one line; shown texts turn them back into breaks.
#include <string>

namespace scene {

std::string WithLineBreaks(const std::string& text);

}  // namespace scene
