#pragma once
// The game data codec: the binary resource (one Root message in Protocol Buffers
// encoding) to the record tree and back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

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
  // A tree keeps at most this many levels, and as many achievements: a kept record costs
  // about half a kilobyte however few bytes it takes in the resource, so a resource of
  // two-byte empty records would otherwise grow a gigabyte from 4 MB. The sinks of
  // DeserializeEach keep nothing and see every record.
  static constexpr int MaxKeptRecords = 100000;

  // The whole tree, or nullptr with `error` saying what is wrong and where (level and
  // field when known; too many levels or achievements is an error too). Nothing of a failed decode stays alive or in the record pool.
  std::shared_ptr<Root> DeserializeRoot(const uint8_t* data, size_t size, std::string* error = nullptr);
  // The texts of the last decode that are not UTF-8, each "<path> at byte N: ...", in
  // file order. They are kept as they are; writers of text replace the bad bytes.
  const std::vector<std::string>& InvalidTexts() const { return invalidTexts_; }

  // Reads the resource as DeserializeRoot does, but hands each level and achievement to
  // its sink as soon as it is read, in file order, and keeps none of them: memory stays
  // that of one record. The root returned holds the singleton holders only. When the
  // decode fails the sinks may already have seen the records before the fault.
  struct Sinks {
    std::function<void(const LevelData&)> level;
    std::function<void(const Achievement&)> achievement;
  };
  std::shared_ptr<Root> DeserializeEach(const uint8_t* data, size_t size, const Sinks& sinks,
                                        std::string* error = nullptr);

  enum class WriteMode {
    Present,     // scalars that differ from the record's default; strings and records when present
    EveryField,  // every scalar, zeros and false included (the editor's output)
  };
  // False with `error` for an instance of a type derived from a record type.
  static bool Serialize(const Root& root, std::string& out, WriteMode mode = WriteMode::Present,
                        std::string* error = nullptr);

 private:
  std::shared_ptr<Root> Decode(const uint8_t* data, size_t size, const Sinks* sinks, std::string* error);
  std::vector<std::string> invalidTexts_;
};

}  // namespace Data
