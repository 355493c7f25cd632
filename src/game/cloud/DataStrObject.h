#pragma once
// A cloud-save object that carries one record text: {"DataStr":...,"Key":...,
// "ConverterKey":...,"Index":n}. Two objects of one class are the same when their texts are.
#include <memory>
#include <string>

#include "src/account/sync/DataObjectBase.h"
#include "src/game/cloud/CloudDataText.h"

namespace game {

template <class Self>
class DataStrObject : public account::sync::DataObjectBase {
 public:
  std::string DataStr;

  std::string ToJsonStr() const override { return cloudtext::WriteObject({{"DataStr", &DataStr}}, *this); }

  // Throws when the text is no such object.
  static std::shared_ptr<Self> FromJsonStr(const std::string& jsonStr) {
    const foundation::Json j = cloudtext::ReadObject(jsonStr);
    auto out = std::make_shared<Self>();
    foundation::JsonReadMember(j, "DataStr", out->DataStr);
    foundation::JsonReadMember(j, "Key", out->Key);
    foundation::JsonReadMember(j, "ConverterKey", out->ConverterKey);
    foundation::JsonReadMember(j, "Index", out->Index);
    return out;
  }

  bool operator==(const Self& other) const { return DataStr == other.DataStr; }
  // A missing side makes the pair unequal.
  static bool Equal(const Self* a, const Self* b) {
    return cloudtext::BothAndSame(a, b, [](const Self& x, const Self& y) { return x.DataStr == y.DataStr; });
  }
};

}  // namespace game
