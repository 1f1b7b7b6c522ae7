#pragma once
// Where the math helpers' default frame step comes from: the current engine's clock, so
// SmoothDamp and friends read the frame's deltaTime.

namespace engine {

// The current frame step; 0.02 s with no engine.
float MathDeltaTime();

}  // namespace engine
