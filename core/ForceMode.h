#pragma once

// How a push given to a rigid body acts. Force: spread over the next physics step, so the change
// of velocity is force / mass × step length. Impulse: at once, a change of velocity of
// impulse / mass.
enum class ForceMode { Force, Impulse };
