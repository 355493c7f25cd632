#pragma once
// When the app's publisher changes, the stored consent is cleared at start so that the
// player is asked again under the new publisher.
#include <string>

namespace platform {

enum class PublisherTransferState { NotInitialized = 0, NotInitializedQuennet = 1, PublisherMatched = 2, PublisherNotMatched = 3 };

const char* PublisherTransferStateName(PublisherTransferState state);

class PublisherTransfer {
 public:
  static constexpr const char* kBeforePublisherKey = "publishertransfer_before_publisher_key";

  // Before the first scene, before any consent question.
  static void Init();
  static PublisherTransferState GetTransferState(std::string& currentPublisher);
  static void DeleteConsent();
};

}  // namespace platform
