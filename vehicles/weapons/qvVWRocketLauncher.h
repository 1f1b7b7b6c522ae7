#pragma once
// A vehicle's rocket launcher; its tubes, volleys and homing come with the vehicle weapons.
#include "vehicles/weapons/qvVWLauncher.h"

namespace com::tarvel::games {

class qvVWRocketLauncher : public qvVWLauncher {
  ENGINE_COMPONENT(qvVWRocketLauncher, qvVWLauncher)
};

}  // namespace com::tarvel::games
