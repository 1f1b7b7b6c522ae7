#pragma once
// The yard's flying and floating craft: the airplane on a runway deck with its chase camera and a
// jet ski on a pond.
namespace content {

void AddYardCraft();

}  // namespace content
