#pragma once
// The layout pass over one tree of rectangles: every element works out the sizes it
// asks for, children before parents; then every controller sets sizes and places,
// parents before children (an object's self controllers before its others); the whole
// for the horizontal axis first, then for the vertical one, since heights may depend on
// widths. Inactive objects and objects without a rectangle are left out, with what lies
// under them. The interface pass runs it for every canvas at the end of the frame.
namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine::ui
