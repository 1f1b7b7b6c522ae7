/*
 * Gives the kit's DrawHideShooterWeapons a type in this namespace, with its behaviour inherited
 * unchanged.
 */
#pragma once
#include "kits/character/ShooterManager.h"

namespace com::tarvel::games {

class qvDrawHideShooterWeapons : public kit::chr::DrawHideShooterWeapons {
  ENGINE_COMPONENT(qvDrawHideShooterWeapons, kit::chr::DrawHideShooterWeapons)
};

}  // namespace com::tarvel::games
