/*
 * Turns an operation name bound in content into a call on the live target, trying component first,
 * then game object; a false result means nothing ran.
 */
#include "engine/core/Events.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::detail {

bool InvokeOperation(Object& target, std::string_view op, const OpArg& arg) {
  if (auto* c = dynamic_cast<Component*>(&target)) {
    if (const Operation* o = c->GetType().FindOperation(op)) {
      // A throw from the operation passes through here; Event::Invoke catches it per binding, so
      // later bindings still run.
      o->call(*c, arg);
      return true;
    }
    Log::Warning("No operation '" + std::string(op) + "' on " + c->GetType().name, &target);
    return false;
  }
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    // The few object operations content binds to directly.
    if (op == "SetActive") {
      // Starts false so SetActive gets a defined value even if ArgTo leaves it unwritten.
      bool v = false;
      ArgTo<bool>(arg, v);
      go->SetActive(v);
      return true;
    }
    Log::Warning("No operation '" + std::string(op) + "' on GameObject", &target);
    return false;
  }
  Log::Warning("No operation '" + std::string(op) + "' on " + std::string(target.TypeName()), &target);
  return false;
}

}  // namespace engine::detail
