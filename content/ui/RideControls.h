#pragma once
// The ride screens' shared pieces: the round on-screen button a ride runs its operations by
// (touch, key or pad through its virtual button), a ride's canvas, and a ride camera with its
// listener.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace content::ui {

// Runs `op` on `target` the frame `virtualButton` goes down while the button shows.
engine::GameObject& RideButton(engine::Transform& parent, const char* name, const char* label, const char* virtualButton,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Object& target, const char* op);
// A ride's own canvas at `order`, hidden until its ride starts.
engine::Canvas& RideCanvas(const char* name, int order);
// A camera tagged "MainCamera" with the town's far plane and a listener, under `parent` if given.
engine::GameObject& RideLens(const char* name, engine::Transform* parent);

}  // namespace content::ui
