#pragma once
// Indented JSON text written as it goes, without building a value tree first: one tab
// per level, "name": value, "{}" and "[]" for empty ones (the same text as the value
// tree's dump with one tab). Texts are escaped as that dump does; bytes that are not
// UTF-8 are written as \uFFFD, so any text gives valid JSON.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class JsonTextWriter {
 public:
  // Appends to `out`; `depth` is the level of the place the text goes (a value written
  // apart, to be put inside an object later, is indented for that place).
  explicit JsonTextWriter(std::string& out, size_t depth = 0) : out_(out), depth_(depth) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The name of the next value in the open object.
  void Key(std::string_view name);
  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void String(std::string_view text);
  // A value already written as text for this place.
  void Raw(std::string_view json);

  // How many bytes were written as \uFFFD so far.
  size_t replacedBytes() const { return replaced_; }

  // `text` quoted and escaped, appended to `out`; returns the bytes replaced.
  static size_t AppendQuoted(std::string& out, std::string_view text);

 private:
  void Open(char bracket);
  void Close(char bracket);
  void BeforeValue();
  void Indent(size_t level) { out_.append(depth_ + level, '\t'); }

  std::string& out_;
  size_t depth_;
  std::vector<bool> empty_;  // per open container: nothing in it yet
  bool afterKey_ = false;
  size_t replaced_ = 0;
};

}  // namespace foundation
