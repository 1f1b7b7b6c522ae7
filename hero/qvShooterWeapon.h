#pragma once
#include "kits/character/ShooterWeapon.h"

namespace com::tarvel::games {

class qvShooterWeapon : public kit::chr::ShooterWeapon {
  ENGINE_COMPONENT(qvShooterWeapon, kit::chr::ShooterWeapon)
 public:
  // Hand inverse kinematics in the crawling and flying states.
  bool useIkOnCrawlingIdle = true, useIkOnCrawlingFree = true, useIkOnCrawlingStrafe = true;
  bool useIkOnFlyingIdle = true, useIkOnFlyingFree = true, useIkOnFlyingStrafe = true;
};

}  // namespace com::tarvel::games
