#pragma once

// Takes the frame's picture from the scene: every active object's shape, figure, line, light
// and the camera go into a DrawList. Each figure's Animator is moved on `seconds` first, so it
// is drawn in this frame's pose.

class Component;
struct DrawList;
class Engine;

// Whether the picture takes anything from the component: the engine lists the objects holding
// one, and only those are visited.
[[nodiscard]] bool isDrawn(const Component& component);

// Fills `list` anew; its storage is kept from frame to frame.
void extractDrawList(Engine& engine, DrawList& list, float seconds);
