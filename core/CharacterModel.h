#pragma once

// One character as it is drawn and as it falls: its look, the skeleton of its build and the
// mesh wrapped around it. The ragdoll a character leaves is cut from the same skeleton.

#include <memory>

#include "core/CharacterLook.h"
#include "core/Skeleton.h"
#include "core/SkinnedMesh.h"

struct CharacterModel {
    CharacterLook look;
    Skeleton skeleton;
    std::shared_ptr<const SkinnedMesh> mesh;
};

[[nodiscard]] std::shared_ptr<const CharacterModel> makeCharacterModel(const CharacterLook& look);
