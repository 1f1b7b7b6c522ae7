/*
 * Sets the kit's character layer on top of qvHealthController and adds nothing to it.
 */
#pragma once
#include "hero/qvHealthController.h"
#include "kits/character/Character.h"

namespace com::tarvel::games {
class qvCharacter;
}
// Keeps including files from instantiating the layer themselves; qvCharacter.cpp supplies it for
// the linker.
extern template class kit::chr::CharacterLayer<com::tarvel::games::qvHealthController>;

namespace com::tarvel::games {

class qvCharacter : public kit::chr::CharacterLayer<qvHealthController> {
  ENGINE_COMPONENT(qvCharacter, kit::chr::CharacterLayer<qvHealthController>)
};

}  // namespace com::tarvel::games
