#pragma once

// Which bodies a collider's body meets. Most are Solid and meet everything; a Projectile (a
// bullet) flies through SeeThrough bodies (a railing, a mesh fence) that still stop everything
// else. Rays see what a projectile sees.

enum class CollisionLayer { Solid, Projectile, SeeThrough };
