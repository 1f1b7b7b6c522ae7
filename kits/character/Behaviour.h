/*
 * Builds a layer's type name at compile time from its own name and its base's, and gives layer
 * templates the type members that use it. KIT_CHR_LAYER pastes the layer's name into one of the
 * constants below, and LayerName reads the base's kTypeName, so stacked layers nest their names
 * from the inside out. The characters live in a static array, which lets kTypeName be a plain
 * pointer.
 */
#pragma once
// The character kit's component base, and the type names of its layer templates.
#include <array>
#include <cstddef>

#include "engine/core/Component.h"

namespace kit::chr {

namespace detail {
// Usable in constant expressions; the string must end in a zero.
constexpr std::size_t Length(const char* s) {
  std::size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}
// "MotorLayer<qvCharacter>": each instantiation of a layer registers under its own name.
template <const char* Name, class Base>
struct LayerName {
  static constexpr std::size_t kName = Length(Name), kBase = Length(Base::kTypeName);
  // The 3 extra places hold the two angle brackets and the closing zero: MotorLayer over
  // qvCharacter takes 10 + 11 + 3 = 24.
  static constexpr std::array<char, kName + kBase + 3> value = [] {
    std::array<char, kName + kBase + 3> out{};
    std::size_t i = 0;
    for (std::size_t j = 0; j < kName; ++j) out[i++] = Name[j];
    out[i++] = '<';
    for (std::size_t j = 0; j < kBase; ++j) out[i++] = Base::kTypeName[j];
    out[i++] = '>';
    out[i] = '\0';
    return out;
  }();
};
// A template argument cannot be a string literal, so the names are arrays with linkage. A new
// layer needs its own constant here, spelled k, class name, Name, or the macro will not compile in
// it.
inline constexpr char kCharacterLayerName[] = "CharacterLayer";
inline constexpr char kMotorLayerName[] = "MotorLayer";
inline constexpr char kAnimatorLayerName[] = "AnimatorLayer";
inline constexpr char kControllerLayerName[] = "ControllerLayer";
inline constexpr char kMeleeInputLayerName[] = "MeleeInputLayer";
inline constexpr char kShooterMeleeInputLayerName[] = "ShooterMeleeInputLayer";
inline constexpr char kAIMotorLayerName[] = "AIMotorLayer";
inline constexpr char kAIControlLayerName[] = "AIControlLayer";
inline constexpr char kAICombatLayerName[] = "AICombatLayer";
inline constexpr char kAIMeleeLayerName[] = "AIMeleeLayer";
inline constexpr char kAIShooterLayerName[] = "AIShooterLayer";
}  // namespace detail

// In a layer template: KIT_CHR_LAYER(MotorLayer, B).
#define KIT_CHR_LAYER(Type, Base)                                                                      \
 public:                                                                                               \
  using Super = Base;                                                                                  \
  static constexpr const char* kTypeName = ::kit::chr::detail::LayerName<::kit::chr::detail::k##Type##Name, Base>::value.data(); \
  static const ::engine::TypeInfo& StaticType() { return ::engine::TypeOf<Type>(); }                  \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); }                         \
                                                                                                       \
 private:

// The kit's components, and the toolkit's that name the kit's base, derive from this.
class Behaviour : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "chr::Behaviour";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Behaviour>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
};

}  // namespace kit::chr
