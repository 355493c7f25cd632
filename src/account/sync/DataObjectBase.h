#pragma once
// One piece of the game's save data as the sync client carries it: its data key, the
// converter that made it, its index within that converter, and its own JSON text. The
// three properties are set by the sync client, never by the converters.
#include <cstdint>
#include <memory>
#include <string>

namespace account::sync {

class DataObjectBase {
 public:
  virtual ~DataObjectBase() = default;

  std::string Key;
  std::string ConverterKey;
  int32_t Index = -1;

  // The text that goes on the wire and that the converter's LoadFromJsonStr reads back.
  virtual std::string ToJsonStr() const = 0;

 protected:
  DataObjectBase() = default;
};

using DataObjectPtr = std::shared_ptr<DataObjectBase>;

}  // namespace account::sync
