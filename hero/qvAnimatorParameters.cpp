/*
 * Turns the parameter names into integer ids once, at static initialisation, so setting a
 * parameter needs no string work per call. Each spelling has to match the parameter in the
 * animator controller exactly.
 */
#include "hero/qvAnimatorParameters.h"

#include "engine/anim/Animator.h"

namespace com::tarvel::games {

// Another file's static initialiser may run before these and should not read them.
const int qvAnimatorParameters::AnimationSpeed = engine::Animator::StringToHash("AnimationSpeed");
const int qvAnimatorParameters::HorizontalInput = engine::Animator::StringToHash("HorizontalInput");
const int qvAnimatorParameters::VerticalInput = engine::Animator::StringToHash("VerticalInput");
const int qvAnimatorParameters::MoveSet_ID = engine::Animator::StringToHash("MoveSet_ID");
const int qvAnimatorParameters::HorizontalVelocity = engine::Animator::StringToHash("HorizontalVelocity");
const int qvAnimatorParameters::IgnoreFalling = engine::Animator::StringToHash("IgnoreFalling");
const int qvAnimatorParameters::IgnoreGravity = engine::Animator::StringToHash("IgnoreGravity");
const int qvAnimatorParameters::FlipAnimation = engine::Animator::StringToHash("FlipAnimation");

}  // namespace com::tarvel::games
