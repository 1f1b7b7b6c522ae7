#pragma once
#include "engine/ui/Shadow.h"
