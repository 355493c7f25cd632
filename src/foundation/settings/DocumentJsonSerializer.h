#pragma once
// A whole document as one JSON object and back.
#include <memory>
#include <string>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/settings/IRecorder.h"

namespace SvcModule::Recorder {

class DocumentJsonSerializer {
 public:
  // Keys in the document's order, each value read back as the general object type.
  static std::string Serialize(IDocument& previousDocument);

  // "null" gives nullptr; a text that is not a JSON object is logged and gives nullptr.
  template <class T>
  static std::unique_ptr<T> Deserialize(const std::string& json) {
    auto read = foundation::JsonReader::TryParse(json);
    if (read && read->is_null()) return nullptr;
    if (!read || !read->is_object()) {
      SvcPlatform::Diagnostics::Debugger::Error("DocumentJsonSerializer.Deserialize : the text is not a JSON object");
      return nullptr;
    }
    auto doc = std::make_unique<T>();
    for (auto it = read->begin(); it != read->end(); ++it)
      doc->template Set<RecordValue>(it.key(), RecordValueFromJson(it.value()));
    return doc;
  }
};

}  // namespace SvcModule::Recorder
