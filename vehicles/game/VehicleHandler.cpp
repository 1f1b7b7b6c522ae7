/*
 * Provides the storage for the static instance declared in the class.
 */
#include "vehicles/game/VehicleHandler.h"

engine::Ref<VehicleHandler> VehicleHandler::instance;
