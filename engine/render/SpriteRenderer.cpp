#include "engine/render/SpriteRenderer.h"
