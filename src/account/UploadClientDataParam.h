#pragma once
// One entry of a cloud upload request: the key of the data converter whose object goes
// up, and its index (-1 names a converter's single object).
#include <cstdint>
#include <string>

#include "src/foundation/core/Json.h"

namespace account {

struct UploadClientDataParam {
  std::string dataConverterKey;
  int32_t index = -1;

  bool operator==(const UploadClientDataParam&) const = default;
};
NF_JSON_RECORD(UploadClientDataParam, dataConverterKey, index)

}  // namespace account

namespace account::sync {
using account::UploadClientDataParam;
}  // namespace account::sync
