#include "src/foundation/settings/DocumentJsonSerializer.h"

namespace SvcModule::Recorder {

std::string DocumentJsonSerializer::Serialize(IDocument& previousDocument) {
  foundation::Json map = foundation::Json::object();
  for (const auto& key : previousDocument.GetKeys()) map[key] = RecordValueToJson(previousDocument.GetAny(key));
  return map.dump();
}

}  // namespace SvcModule::Recorder
