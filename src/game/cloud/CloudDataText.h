#pragma once
// The small text tools shared by the cloud-save objects and converters: the pieces of a
// dotted or slashed record text, its numbers and flags, and the compact JSON object the
// text-carrying objects travel in.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/account/sync/DataObjectBase.h"
#include "src/foundation/data/Root.h"
#include "src/foundation/core/Json.h"

namespace game::cloudtext {

// Every piece between separators, empty ones included ("a.b." gives a, b and "").
std::vector<std::string> Split(const std::string& text, char separator);
// Calls `fn` with every piece between separators, empty ones included, without copying.
template <class Fn>
void ForEachPiece(std::string_view text, char separator, Fn&& fn) {
  for (;;) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
      fn(text);
      return;
    }
    fn(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
}
// The first `most` pieces of `text` into `out`; returns how many pieces the text has, so a
// count above `most` says there were more.
size_t SplitInto(std::string_view text, char separator, std::string_view* out, size_t most);
// A whole decimal signed 32-bit number, nothing else in the piece.
bool ReadInt(std::string_view piece, int32_t& out);
// Reads the integer field at `position` of a received record: on failure asserts so and gives 0.
int32_t ReadIntOrZero(std::string_view piece, size_t position);
// The assertion of an integer field of a received record that does not read, by its position.
std::string FieldFailMessage(size_t position);
void AppendInt(std::string& text, int64_t value);
inline const char* Flag(bool value) { return value ? "1" : "0"; }
inline bool IsOn(std::string_view piece) { return piece == "1"; }
inline bool IsOn(char c) { return c == '1'; }

// {"<name>":"<text>",...,"Key":...,"ConverterKey":...,"Index":n}: the object's own texts in
// the order given, then its three sync properties; compact, no white space.
std::string WriteObject(const std::vector<std::pair<const char*, const std::string*>>& texts,
                        const account::sync::DataObjectBase& object);
// The object of a received text; throws when the text is no JSON object. Members are then
// read with foundation::JsonReadMember, in any order.
foundation::Json ReadObject(const std::string& jsonStr);

// The game's data tree. Reading the device's copy without one throws, so the sync client
// logs it and sends nothing; writing without one logs it and writes nothing.
std::shared_ptr<Data::Root> RootToRead();
std::shared_ptr<Data::Root> RootToWrite(const char* converterKey);

// Two objects of one class compare equal only when both exist and `same` says so.
template <class T, class Same>
bool BothAndSame(const T* a, const T* b, Same same) {
  return a && b && same(*a, *b);
}

}  // namespace game::cloudtext
