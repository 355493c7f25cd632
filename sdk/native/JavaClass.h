#pragma once
// A handle on a Java class for the span of a call: opened on construction, released on
// destruction, so a call that throws still gives its handle back.
//
//   { sdk::native::JavaClass plugin("com.example.Plugin"); Plugin::doIt(); }
#include <string>

#include "sdk/native/Bridge.h"

namespace sdk::native {

class JavaClass {
 public:
  explicit JavaClass(const std::string& className) : handle_(Bridge::OpenClass(className)) {}
  ~JavaClass() { Bridge::ReleaseClass(handle_); }
  JavaClass(const JavaClass&) = delete;
  JavaClass& operator=(const JavaClass&) = delete;

 private:
  int handle_;
};

}  // namespace sdk::native
