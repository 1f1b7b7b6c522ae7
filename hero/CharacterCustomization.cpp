/*
 * Turns the saved hero index into a gender and a costume number, then swaps the shared materials
 * on that model's renderers. Start feeds ChangeCostume, which picks the boy or girl arrays and
 * hands them to Apply. Apply checks the costume against all five sets before it touches a
 * renderer.
 */
#include "hero/CharacterCustomization.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "shell/SavedKeys.h"

namespace {

constexpr int kHeroes = 10;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Doesn't check the index, so Apply must validate it first. An empty material slot leaves the part
// as it was.
void SetMaterial(const CharacterCustomization::Renderer& r, const CharacterCustomization::Materials& set, int costume) {
  if (!r) return;
  const auto& material = set[static_cast<std::size_t>(costume)];
  if (material) r->SetSharedMaterial(material);
}

}  // namespace

void CharacterCustomization::Start() {
  const int index = SavedKeys::SelectedCharacterIndex.Get();
  if (index < 0 || index >= kHeroes) return;
  const bool boyIndex = index % 2 == 0;
  if (boyIndex != isBoy) return;
  // Index 5 is odd, so it gives girl costume 2 with hair shown; index 4 gives boy costume 2 with
  // hair hidden.
  ChangeCostume(index / 2, !boyIndex, boyIndex ? "boy" : "girl");
}

// Every set must reach the index, so a short one rejects the whole costume instead of leaving a
// mixed outfit.
bool CharacterCustomization::IsIndexValid(int costume, const Materials& hair, const Materials& face, const Materials& arms,
                                          const Materials& body, const Materials& legs) {
  if (costume < 0) return false;
  const auto n = static_cast<std::size_t>(costume);
  return hair.size() > n && face.size() > n && arms.size() > n && body.size() > n && legs.size() > n;
}

void CharacterCustomization::ChangeCostume(int costume, bool hair, std::string_view gender) {
  if (gender.empty()) return;
  const std::string g = Lower(gender);
  if (g == "boy") {
    // The order is fixed: Apply finds the parts by position.
    const Renderer r[] = {boyHairRenderer, boyFaceRenderer, boyLeftArmRenderer, boyRightArmRenderer,
                          boyBodyRenderer, boyLeftLegRenderer, boyRightLegRenderer};
    const Materials* m[] = {&boyHairMaterial, &boyFaceMaterial, &boyArmMaterial, &boyBodyMaterial, &boyLegMaterial};
    Apply(costume, hair, r, m);
  } else if (g == "girl") {
    const Renderer r[] = {girlHairRenderer, girlFaceRenderer, girlLeftArmRenderer, girlRightArmRenderer,
                          girlBodyRenderer, girlLeftLegRenderer, girlRightLegRenderer};
    const Materials* m[] = {&girlHairMaterial, &girlFaceMaterial, &girlArmMaterial, &girlBodyMaterial, &girlLegMaterial};
    Apply(costume, hair, r, m);
  } else {
    engine::Log::Warning("Unknown gender: " + std::string(gender), this);
  }
}

// Renderers: hair, face, left arm, right arm, body, left leg, right leg.
// Sets: hair, face, arms, body, legs.
void CharacterCustomization::Apply(int costume, bool hair, const Renderer (&r)[7], const Materials* const (&m)[5]) {
  if (!IsIndexValid(costume, *m[0], *m[1], *m[2], *m[3], *m[4])) return;
  if (r[0]) r[0]->SetEnabled(hair);
  SetMaterial(r[0], *m[0], costume);
  SetMaterial(r[1], *m[1], costume);
  SetMaterial(r[2], *m[2], costume);
  // Both arms share set 2, as both legs share set 4 below.
  SetMaterial(r[3], *m[2], costume);
  SetMaterial(r[4], *m[3], costume);
  SetMaterial(r[5], *m[4], costume);
  SetMaterial(r[6], *m[4], costume);
}
