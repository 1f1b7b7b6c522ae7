/*
 * Holds the single explicit instantiation that the header's extern template relies on.
 */
#include "hero/qvCharacter.h"

template class kit::chr::CharacterLayer<com::tarvel::games::qvHealthController>;
