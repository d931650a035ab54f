#pragma once

// The rectangle moved to the math module; this keeps the old path working.
#include "engine/math/UiRect.h"
