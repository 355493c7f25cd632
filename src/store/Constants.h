#pragma once
// Texts the store module writes as they stand, and the stored key of the payer flag.
#include <string>

namespace store {

class Constants {
 public:
  static constexpr const char* FAIL = "fail";
  static constexpr const char* SUCCESS = "success";
  static constexpr const char* YES = "yes";
  static constexpr const char* NO = "no";
  static constexpr const char* TRY = "try";
  // The application identifier followed by ".isRich".
  static std::string IS_RICH_KEY();
};

}  // namespace store
