#pragma once
// Behaviour lives with Component; this header keeps includes reading naturally.
#include "engine/core/Component.h"
