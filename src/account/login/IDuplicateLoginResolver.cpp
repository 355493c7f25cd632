#include "src/account/login/IDuplicateLoginResolver.h"

namespace account {

const char* ResolveDuplicateLoginResultName(ResolveDuplicateLoginResult result) {
  switch (result) {
    case ResolveDuplicateLoginResult::SelectClient: return "SelectClient";
    case ResolveDuplicateLoginResult::SelectServer: return "SelectServer";
    case ResolveDuplicateLoginResult::Error: return "Error";
  }
  return "?";
}

}  // namespace account
