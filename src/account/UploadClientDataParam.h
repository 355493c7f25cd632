#pragma once
// One entry of a cloud upload request: the key of the data converter whose object goes
// up, and its index (-1 names a converter's single object).
#include <cstdint>
#include <string>

namespace account {

struct UploadClientDataParam {
  std::string dataConverterKey;
  int32_t index = -1;

  bool operator==(const UploadClientDataParam&) const = default;
};

}  // namespace account
