#pragma once

// Attack and decay from the note's start, then the sustain level until the release, which ends
// at the note's end. Times in seconds, levels 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;

    [[nodiscard]] float level(float t, float length) const;
};
