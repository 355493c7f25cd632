#pragma once
// The cloud data-sync client under the account layer's own name.
#include "src/account/sync/MirrowenHelper.h"

namespace account {
using sync::MirrowenHelper;
}  // namespace account
