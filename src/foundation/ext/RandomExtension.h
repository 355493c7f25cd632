#pragma once
// An independent copy of a random generator in the same state: both then give the same
// numbers, and drawing from one does not move the other. Standard engines and the
// tool kit's generators copy by value, so the copy is the clone.

class RandomExtension {
 public:
  template <class R>
  static R DeepClone(const R& random) { return random; }
};
