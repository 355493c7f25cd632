#include "src/account/login/LoginBridge.h"

namespace account {

const char* LoginBridge::TypeName(TYPE type) {
  switch (type) {
    case TYPE::NONE: return "NONE";
    case TYPE::FACEBOOK: return "FACEBOOK";
    case TYPE::APPLE: return "APPLE";
    case TYPE::GOOGLE: return "GOOGLE";
  }
  return "NONE";
}

}  // namespace account
