#pragma once
// The purchase attempt moved down beside the level map, which buys the banners with it.
#include "src/game/scenes/BundlePurchase.h"
