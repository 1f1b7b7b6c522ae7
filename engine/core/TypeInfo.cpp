/*
 * Keeps the process-wide map from type name to TypeInfo and answers lookups that climb the base
 * links from a type to its root.
 */
#include "engine/core/TypeInfo.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, const TypeInfo*>& Registry() {
  // Not deleted, so lookups during static destruction still find a live map.
  static auto* r = new std::unordered_map<std::string, const TypeInfo*>();
  return *r;
}
}  // namespace

const Operation* TypeInfo::FindOperation(std::string_view op) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    auto it = t->ops.find(op);
    if (it != t->ops.end()) return &it->second;
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Comparing addresses is enough because TypeOf builds one TypeInfo per type.
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

namespace detail {
void RegisterTypeName(TypeInfo* info) { Registry()[info->name] = info; }
}  // namespace detail

const TypeInfo* FindTypeByName(std::string_view name) {
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
