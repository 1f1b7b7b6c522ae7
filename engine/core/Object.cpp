/*
 * Gives each object an instance id and a shared control block through which handles find it. The
 * block can outlive the object: the destructor clears its pointer and stores the name, which
 * ThrowMissing puts in its message. During a clone, the copy constructor and copied handles look
 * up the same map, so both end at the new block. Destruction requests go on to the engine.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {

thread_local bool g_cloning = false;
thread_local std::unordered_map<Control*, std::shared_ptr<Control>>* g_cloneMap = nullptr;

std::shared_ptr<Control> RemapForClone(const std::shared_ptr<Control>& control) {
  if (!g_cloneMap) return control;
  auto it = g_cloneMap->find(control.get());
  // A block absent from the map is outside the cloned tree, so the handle keeps its original
  // target.
  return it == g_cloneMap->end() ? control : it->second;
}

std::string DemangledTypeName(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && out) ? out : mangled;
  // The demangler allocates with malloc; on failure the pointer is null and free does nothing.
  std::free(out);
  // Short name: drop namespaces and template arguments' noise at the front.
  auto lt = name.find('<');
  // Searching back from the first '<' ignores any "::" inside template arguments: "a::B<c::D>"
  // becomes "B<c::D>".
  auto cut = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
  if (cut != std::string::npos) name = name.substr(cut + 2);
  return name;
}

void ThrowMissing(const char* typeName, const Control* control) {
  std::string type = DemangledTypeName(typeName);
  if (control && !control->destroyedName.empty())
    throw MissingReference("MissingReference: " + type + " '" + control->destroyedName + "' has been destroyed");
  if (control) throw MissingReference("MissingReference: " + type + " has been destroyed");
  // No block at all means the handle was never bound or was reset.
  throw MissingReference("NullReference: " + type + " is not set");
}

}  // namespace detail

namespace {
int NextId() {
  if (Engine* e = Engine::CurrentOrNull()) return e->NextInstanceId();
  static int fallback = 1 << 30;
  // Without an engine, the first id is 1073741825.
  return ++fallback;
}
}  // namespace

Object::Object() : control_(std::make_shared<detail::Control>()), instanceId_(NextId()) { control_->object = this; }

Object::Object(const Object& other) : name_(other.name_), instanceId_(NextId()) {
  // A clone adopts the handle prepared for it, so handles copied alongside point here.
  if (detail::g_cloning && detail::g_cloneMap) {
    auto it = detail::g_cloneMap->find(other.control_.get());
    if (it != detail::g_cloneMap->end()) control_ = it->second;
  }
  if (!control_) control_ = std::make_shared<detail::Control>();
  control_->object = this;
}

Object::~Object() {
  if (control_ && control_->object == this) {
    if (control_->destroyedName.empty()) control_->destroyedName = name_;
    control_->object = nullptr;
  }
}

std::string_view Object::TypeName() const { return "Object"; }

LogContext::LogContext(const Object* object) : name(object ? object->name() : std::string()) {}

void Destroy(Object* object, float delay) {
  if (!object) return;
  Engine::Current().RequestDestroy(*object, delay);
}

void DestroyImmediate(Object* object) {
  if (!object) return;
  Engine::Current().DestroyNow(*object);
}

}  // namespace engine
