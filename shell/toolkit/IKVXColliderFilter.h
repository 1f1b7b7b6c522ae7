#pragma once
// Lets a query's owner leave colliders out (usually its own).

namespace engine {
class Collider;
}

namespace com::tarvel::games {

class IKVXColliderFilter {
 public:
  virtual ~IKVXColliderFilter() = default;
  // True: the collider is excluded.
  virtual bool FilterCollider(engine::Collider& collider) = 0;
};

}  // namespace com::tarvel::games
