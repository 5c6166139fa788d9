/*
 * Empties the picture for refilling.
 */
#include "core/DrawList.h"

void DrawList::clear() {
    shapes.clear();
    figures.clear();
    lines.clear();
    lights.clear();
    particles.clear();
    // A leftover would block cameras of depth 0.
    camera.reset();
    sky.reset();
}
