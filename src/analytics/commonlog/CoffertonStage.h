#pragma once
// The stage name every common log carries: the stored stage name, and while a level is
// played, "&" and that play's session id after it.
#include <optional>
#include <string>

namespace SvcModule::CommonLog {

class CoffertonStage {
 public:
  static constexpr const char* COFFERTON_STAGE_NAME_KEY = "COFFERTON_STAGE_NAME_KEY";

  static std::string StageName();
  // Stored and saved at once.
  static void SetStageName(const std::string& stageName);
  // The level play's session id (a GUID text); none outside a level.
  static std::optional<std::string> Session();
  static void SetSession(std::optional<std::string> session);
};

}  // namespace SvcModule::CommonLog
