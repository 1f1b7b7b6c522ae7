/*
 * Keeps a renderer's material slots and tracks which hold its own copy. materials_ and own_ run in
 * parallel, so code that changes the slot count must resize both. Shared setters clear a slot's
 * flag, SetMaterial and SetMaterials set it, and reading material() or materials() copies
 * unflagged slots through OwnCopy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderModule.h"

namespace engine {

// slot_ and visibleFrame_ keep their defaults: with a copied slot_, Registry::Add would take the
// clone for registered and skip it.
Renderer::Renderer(const Renderer& o) : Behaviour(o), materials_(o.materials_), own_(o.materials_.size(), 0) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    own_.assign(1, 0);
    return;
  }
  materials_[0] = std::move(material);
  own_[0] = 0;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), 0);
}

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
  if (own_[slot]) return materials_[slot];
  // An empty slot gets a fresh default material of the renderer's kind.
  const std::shared_ptr<Material>& source = materials_[slot];
  auto copy = source ? std::make_shared<Material>(*source) : std::make_shared<Material>(defaultShader());
  copy->SetName((source ? source->name() : std::string("Default-Material")) + " (Instance)");
  // source refers to this same slot, so its contents and name must be read before this assignment.
  materials_[slot] = copy;
  own_[slot] = 1;
  return copy;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) {
    materials_.emplace_back();
    own_.assign(1, 0);
  }
  return OwnCopy(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Set after the call, which clears the flag and guarantees slot 0; material() then returns this
  // object uncopied.
  own_[0] = 1;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), 1);
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero); }

bool Renderer::isVisible() const {
  RenderModule* module = RenderModule::Find();
  if (!module) return false;
  module->ResolveVisibility();
  // 0 means never drawn; without that test it would match presentFrame(), also 0 before the first
  // present.
  return visibleFrame_ != 0 && visibleFrame_ == module->presentFrame();
}

const std::shared_ptr<Material>& Renderer::MaterialFor(size_t slot, RenderModule& module) const {
  // A slot past the end counts as empty too.
  if (slot < materials_.size() && materials_[slot]) return materials_[slot];
  return module.DefaultMaterial(defaultShader());
}

}  // namespace engine
