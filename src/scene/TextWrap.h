#pragma once
// A typed value shown in a text mesh: the text is rewritten only when the value changes.
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace scene {

class TextMeshExt {
 public:
  // Shows `val`'s text form and hands the mesh back; nothing for a missing mesh.
  template <class T>
  static engine::TextMesh* From(engine::TextMesh* mesh, const T& val) {
    if (!mesh) return mesh;
    std::ostringstream out;
    out << val;
    mesh->text = out.str();
    return mesh;
  }
};

template <class T>
class TextWrap {
 public:
  using Converter = std::function<std::string(const T&)>;

  explicit TextWrap(engine::TextMesh* mesh) : mesh_(mesh) {}
  // `formatStr` is accepted for the callers' sake and not used.
  TextWrap(engine::TextMesh* mesh, T initVal, const std::string& formatStr = "") : mesh_(mesh) {
    (void)formatStr;
    setValue(std::move(initVal));
  }

  const T& Value() const { return myValue_; }
  void SetValue(const T& val) {
    if (val == myValue_) return;
    myValue_ = val;
    if (customConv_) {
      std::string text = customConv_(myValue_);
      if (mesh_ && mesh_->text != text) mesh_->text = text;
    } else {
      TextMeshExt::From(mesh_.get(), myValue_);
    }
  }
  // Stores and shows without the converter, even when the value is unchanged.
  void setValue(const T& val) {
    myValue_ = val;
    TextMeshExt::From(mesh_.get(), myValue_);
  }
  void SetCustomConverter(Converter conv) { customConv_ = std::move(conv); }
  engine::TextMesh* mesh() const { return mesh_.get(); }

 private:
  engine::Ref<engine::TextMesh> mesh_;  // a mesh destroyed meanwhile is left alone
  T myValue_{};
  Converter customConv_;
};

}  // namespace scene
