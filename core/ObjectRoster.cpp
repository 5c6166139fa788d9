#include "core/ObjectRoster.h"

#include "core/GameObject.h"

void ObjectRoster::review(GameObject& object) {
    const bool holds = std::ranges::any_of(
        object.components(), [&](const auto& component) { return holds_(*component); });
    // Objects mostly gain components as they are made: the place is nearly always the end.
    const auto place = std::ranges::lower_bound(objects_, object.creationNumber(), {},
                                                &GameObject::creationNumber);
    const bool listed = place != objects_.end() && *place == &object;
    if (holds && !listed) {
        objects_.insert(place, &object);
    } else if (!holds && listed) {
        objects_.erase(place);
    }
}
