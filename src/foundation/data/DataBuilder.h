#pragma once
// The game data codec: the binary resource (one Root message in Protocol Buffers
// encoding) to the record tree and back.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "src/foundation/data/Root.h"

namespace Data {

class DataBuilder {
 public:
  // The codec's record types by their place in its list; -1 for any other type.
  static int GetKeyImpl(const std::type_info& type);
  template <class T>
  static int GetKey() {
    return GetKeyImpl(typeid(T));
  }

  // Refuses inputs larger than this before looking at them.
  static constexpr size_t MaxResourceBytes = 256u << 20;

  // The whole tree, or nullptr with `error` saying what is wrong and where (level and
  // field when known). Nothing of a failed decode stays alive or in the record pool.
  std::shared_ptr<Root> DeserializeRoot(const uint8_t* data, size_t size, std::string* error = nullptr);

  enum class WriteMode {
    Present,     // scalars that differ from the record's default; strings and records when present
    EveryField,  // every scalar, zeros and false included (the editor's output)
  };
  // False with `error` for an instance of a type derived from a record type.
  static bool Serialize(const Root& root, std::string& out, WriteMode mode = WriteMode::Present,
                        std::string* error = nullptr);
};

}  // namespace Data
