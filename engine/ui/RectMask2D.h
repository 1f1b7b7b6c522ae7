#pragma once
#include "engine/ui/Mask.h"
