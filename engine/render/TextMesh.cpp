#include "engine/render/TextMesh.h"
