#pragma once

// Two objects whose bodies stopped touching (or overlapping, with a trigger among them) in the
// last physics step. Objects that left the world meanwhile are not among them.

class GameObject;

struct ContactEnd {
    GameObject* first;
    GameObject* second;
    bool trigger = false;
};
