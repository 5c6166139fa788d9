#pragma once

// Arranges a theme into a looping piece of 48 bars in six sections:
//
//   1 verse   the motif over the verse chords, the light drums, a crash on the first beat
//   2 verse   the same with the full kit
//   3 bridge  the answer over the bridge chords, ending in a fill
//   4 verse   the motif an octave up over the full kit
//   5 quiet   the motif at half speed on the second melody instrument, the light drums
//   6 verse   the motif with the second instrument an octave below, ending in the fill that
//             leads back to the first bar
//
// Every note ends by the last bar's end, so the loop's seam has nothing cut off.

#include "platform/audio/MidiScore.h"
#include "platform/audio/Theme.h"

[[nodiscard]] MidiScore composeTheme(const Theme& theme);
