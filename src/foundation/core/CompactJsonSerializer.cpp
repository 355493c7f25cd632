#include "src/foundation/core/CompactJsonSerializer.h"

#include "src/foundation/core/SimpleJsonConverter.h"

namespace foundation {

void CompactJsonSerializer::Initialize() {
  if (SimpleJsonConverter::Serializer()) return;
  SimpleJsonConverter::SetSerializer(std::make_shared<CompactJsonSerializer>());
}

}  // namespace foundation
