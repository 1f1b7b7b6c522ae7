#pragma once
// Where the math helpers' default frame step comes from. The engine clock installs
// its own source so SmoothDamp and friends read the current deltaTime.

namespace engine {

// The current frame step; 0.02 s until a clock is installed.
float MathDeltaTime();

// nullptr restores the built-in 0.02 s source.
void SetMathDeltaTimeSource(float (*source)());

}  // namespace engine
