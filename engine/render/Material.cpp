/*
 * Keeps a shader kind and its property values, and turns them into the device material used for
 * drawing. Property names become integer ids through Shader::PropertyToID, and PutProp and
 * FindProp store and look up values by id in small vectors. Setters that affect the result mark
 * the material dirty, and getters supply a default for a property that was never set. Resolve
 * combines this state into a cached device material, which it rebuilds when the material is dirty
 * or the main texture's handle has changed.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/math/Hash.h"
#include "engine/render/GpuContext.h"

namespace engine {

namespace {

// Several names can share a kind, so a name does not survive the round trip: "Diffuse" finds Lit,
// and Name(Lit) answers "Standard".
struct ShaderName {
  std::string_view name;
  ShaderKind kind;
};

// The first name of each kind is the one Name() reports.
constexpr std::array kShaderNames{
    ShaderName{"Standard", ShaderKind::Lit},
    ShaderName{"Legacy Shaders/Diffuse", ShaderKind::Lit},
    ShaderName{"Diffuse", ShaderKind::Lit},
    ShaderName{"Mobile/Diffuse", ShaderKind::Lit},
    ShaderName{"Legacy Shaders/VertexLit", ShaderKind::Lit},
    ShaderName{"Mobile/VertexLit", ShaderKind::Lit},
    ShaderName{"Lit", ShaderKind::Lit},
    ShaderName{"Unlit/Color", ShaderKind::Unlit},
    ShaderName{"Unlit/Texture", ShaderKind::Unlit},
    ShaderName{"Mobile/Unlit (Supports Lightmap)", ShaderKind::Unlit},
    ShaderName{"Unlit", ShaderKind::Unlit},
    ShaderName{"Unlit/Transparent", ShaderKind::Transparent},
    ShaderName{"Legacy Shaders/Transparent/Diffuse", ShaderKind::Transparent},
    ShaderName{"Sprites/Default", ShaderKind::Transparent},
    ShaderName{"Transparent", ShaderKind::Transparent},
    ShaderName{"Particles/Additive", ShaderKind::Additive},
    ShaderName{"Legacy Shaders/Particles/Additive", ShaderKind::Additive},
    ShaderName{"Mobile/Particles/Additive", ShaderKind::Additive},
    ShaderName{"Additive", ShaderKind::Additive},
    ShaderName{"Unlit/VertexColor", ShaderKind::VertexColor},
    ShaderName{"Particles/VertexLit Blended", ShaderKind::VertexColor},
    ShaderName{"VertexColor", ShaderKind::VertexColor},
    ShaderName{"Particles/Alpha Blended", ShaderKind::Particle},
    ShaderName{"Legacy Shaders/Particles/Alpha Blended", ShaderKind::Particle},
    ShaderName{"Mobile/Particles/Alpha Blended", ShaderKind::Particle},
    ShaderName{"Particles/Standard Unlit", ShaderKind::Particle},
    ShaderName{"Particle", ShaderKind::Particle},
    ShaderName{"Skybox/Procedural", ShaderKind::Sky},
    ShaderName{"Skybox/Gradient", ShaderKind::Sky},
    ShaderName{"Sky", ShaderKind::Sky},
    ShaderName{"UI/Default", ShaderKind::UI},
    ShaderName{"UI", ShaderKind::UI},
};

int Id(std::string_view name) { return Shader::PropertyToID(name); }

// The ids are hashed once, on the first call, and kept in statics. Kinds without a case of their
// own, such as Unlit and UI, take the default and use only _Color and _MainTex.
bool ShaderUses(ShaderKind kind, int id) {
  static const int color = Id("_Color"), mainTex = Id("_MainTex"), emission = Id("_EmissionColor"),
                   gloss = Id("_Glossiness"), metallic = Id("_Metallic"), tint = Id("_TintColor"),
                   sky = Id("_SkyColor"), horizon = Id("_HorizonColor"), ground = Id("_GroundColor");
  switch (kind) {
    case ShaderKind::Lit: return id == color || id == mainTex || id == emission || id == gloss || id == metallic;
    case ShaderKind::Additive:
    case ShaderKind::Particle: return id == color || id == mainTex || id == tint;
    case ShaderKind::Sky: return id == sky || id == horizon || id == ground;
    default: return id == color || id == mainTex;
  }
}

}  // namespace

const int Material::kColorId = Id("_Color");
const int Material::kMainTexId = Id("_MainTex");
const int Material::kEmissionId = Id("_EmissionColor");
const int Material::kTintId = Id("_TintColor");

// The match is exact, including case and any path prefix; an unknown name gives nullopt, so the
// caller picks the fallback.
std::optional<ShaderKind> Shader::Find(std::string_view name) {
  for (const ShaderName& s : kShaderNames)
    if (s.name == name) return s.kind;
  return std::nullopt;
}

// Returns the first table entry of the kind, so reordering entries changes the reported name.
// Unlit gives "Unlit/Color" because that entry comes before "Unlit/Texture" and "Unlit".
std::string_view Shader::Name(ShaderKind kind) {
  for (const ShaderName& s : kShaderNames)
    if (s.kind == kind) return s.name;
  return "Standard";
}

// The hash is cast to int, so an id can be negative. The lookups here only compare ids for
// equality, so the sign has no meaning.
int Shader::PropertyToID(std::string_view name) { return static_cast<int>(StringHash(name)); }

Material::Material(ShaderKind shader) : shader_(shader) {}

// Starts as Lit, so when the lookup fails the material is already the "Standard" one that the
// warning names.
Material::Material(std::string_view shaderName) : shader_(ShaderKind::Lit) {
  if (auto kind = Shader::Find(shaderName)) shader_ = *kind;
  else Log::Warning("Shader '" + std::string(shaderName) + "' not found; using Standard");
}

// The device material, its texture handle and the dirty flag are left out on purpose: they take
// their initial values, so the copy is dirty and builds its own on the first Resolve. Textures are
// shared with the source, not duplicated. A new property field must be added to this list, or
// copies will silently lose it.
Material::Material(const Material& o)
    : name_(o.name_),
      shader_(o.shader_),
      renderQueue_(o.renderQueue_),
      colors_(o.colors_),
      floats_(o.floats_),
      textures_(o.textures_),
      offsets_(o.offsets_),
      scales_(o.scales_) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const Color& color) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor(color);
  return m;
}

// Linear search that returns null when the id was never set, which lets callers tell "unset" from
// a stored default. The pointer is into the vector, so a later PutProp on the same vector may
// invalidate it.
template <class V>
const V* Material::FindProp(const Props<V>& props, int id) {
  for (const auto& [key, value] : props)
    if (key == id) return &value;
  return nullptr;
}

// Overwrites the entry if the id is present and appends it otherwise, so an id occurs at most once
// per vector and FindProp's first match is the only one.
template <class V>
void Material::PutProp(Props<V>& props, int id, V value) {
  for (auto& [key, v] : props)
    if (key == id) {
      v = std::move(value);
      return;
    }
  props.emplace_back(id, std::move(value));
}

void Material::SetShader(ShaderKind shader) {
  shader_ = shader;
  dirty_ = true;
}

void Material::SetColor(int id, const Color& c) {
  PutProp(colors_, id, c);
  dirty_ = true;
}

// A default is returned without being stored, so reading a property never makes it count as set.
// Resolve depends on this difference for the tint.
Color Material::GetColor(int id) const {
  if (const Color* c = FindProp(colors_, id)) return *c;
  if (id == kColorId) return Color::white;
  if (id == kTintId) return {0.5f, 0.5f, 0.5f, 0.5f};
  if (id == kEmissionId) return Color::black;
  // A sky material starts as the default gradient.
  static const int sky = Id("_SkyColor"), horizon = Id("_HorizonColor"), ground = Id("_GroundColor");
  if (id == sky) return {0.25f, 0.45f, 0.85f, 1};
  if (id == horizon) return {0.75f, 0.85f, 0.95f, 1};
  if (id == ground) return {0.35f, 0.35f, 0.38f, 1};
  // Any other unset id reads as clear, which looks the same as a property explicitly set to clear.
  return Color::clear;
}

void Material::SetFloat(int id, float v) {
  PutProp(floats_, id, v);
  dirty_ = true;
}

float Material::GetFloat(int id) const {
  const float* f = FindProp(floats_, id);
  return f ? *f : 0.0f;
}

// A null texture is stored as an entry like any other, so code that finds the entry must still
// check the pointer inside it.
void Material::SetTexture(int id, std::shared_ptr<Texture2D> t) {
  PutProp(textures_, id, std::move(t));
  dirty_ = true;
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
  const auto* t = FindProp(textures_, id);
  return t ? *t : nullptr;
}

void Material::SetTextureOffset(int id, const Vector2& v) {
  PutProp(offsets_, id, v);
  dirty_ = true;
}

Vector2 Material::GetTextureOffset(int id) const {
  const Vector2* v = FindProp(offsets_, id);
  return v ? *v : Vector2(0, 0);
}

void Material::SetTextureScale(int id, const Vector2& v) {
  PutProp(scales_, id, v);
  dirty_ = true;
}

Vector2 Material::GetTextureScale(int id) const {
  const Vector2* v = FindProp(scales_, id);
  return v ? *v : Vector2(1, 1);
}

// Asks what the shader kind uses, not what has been set: a Sky material answers false for _Color
// even after SetColor has stored one.
bool Material::HasProperty(int id) const { return ShaderUses(shader_, id); }

int Material::renderQueue() const {
  // Zero or more is an explicit queue and wins over the shader's, even after SetShader. For a Lit
  // material, SetRenderQueue(2500) gives 2500, and SetRenderQueue(-7) stores -1, which gives 2000
  // again.
  if (renderQueue_ >= 0) return renderQueue_;
  switch (shader_) {
    case ShaderKind::Sky: return kQueueBackground;
    case ShaderKind::Lit:
    case ShaderKind::Unlit: return kQueueGeometry;
    // Everything else, including UI and VertexColor, lands in the transparent queue; a new opaque
    // kind would need its own case above.
    default: return kQueueTransparent;
  }
}

const gfx::Material& Material::Resolve(const std::shared_ptr<GpuContext>& gpu) {
  // The texture may have been re-uploaded (or the device replaced) without this material
  // changing; its handle is checked every time, which costs one call.
  const auto& texture = FindProp(textures_, kMainTexId);
  // Both an absent entry and a stored null texture give the default handle.
  gfx::TextureHandle handle = texture && *texture ? (*texture)->Resolve(gpu) : gfx::TextureHandle{};
  // The handle comparison catches a texture that changed on its own, which does not set dirty_
  // here.
  if (!dirty_ && handle == resolvedTexture_) return resolved_;
  gfx::Material m = gfx::Material::Make(shader_);
  const bool particles = shader_ == ShaderKind::Additive || shader_ == ShaderKind::Particle;
  // Only a tint that was explicitly set replaces _Color. Going through GetColor would return the
  // half-grey default instead: an Additive material made with Create(kind, red) has no _TintColor
  // entry, so it draws red.
  const Color* tint = particles ? FindProp(colors_, kTintId) : nullptr;
  m.color = render::ToGfx(tint ? *tint : GetColor(kColorId));
  if (shader_ == ShaderKind::Lit) m.emission = render::ToGfx(GetColor(kEmissionId));
  m.texture = handle;
  m.textureOffset = render::ToGfx(GetTextureOffset(kMainTexId));
  m.textureScale = render::ToGfx(GetTextureScale(kMainTexId));
  resolved_ = m;
  // Remember the handle together with the clean flag; the early return above needs both to match
  // the cached material.
  resolvedTexture_ = handle;
  dirty_ = false;
  return resolved_;
}

}  // namespace engine
