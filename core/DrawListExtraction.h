#pragma once

// Takes the frame's picture from the scene: every active object's shape, figure, line, light
// and the camera go into a DrawList. Each figure's Animator is moved on `seconds` first, so it
// is drawn in this frame's pose. Only objects holding a component whose class says
// `static constexpr bool kDrawn = true;` are visited: a kind of component taken here says so.

struct DrawList;
class Engine;

// Fills `list` anew; its storage is kept from frame to frame.
void extractDrawList(Engine& engine, DrawList& list, float seconds);
