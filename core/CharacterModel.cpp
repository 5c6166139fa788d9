/*
 * Makes skeleton and mesh from the same shape, so that they fit each other.
 */
#include "core/CharacterModel.h"

#include "core/HumanoidMesh.h"

std::shared_ptr<const CharacterModel> makeCharacterModel(const CharacterLook& look) {
    return std::make_shared<const CharacterModel>(
        CharacterModel{look, Skeleton(look.shape.build), humanoidMesh(look.shape)});
}
