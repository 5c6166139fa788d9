/*
 * Works out a note's level at one moment; the release scales whatever stage is running, so even a
 * short note fades out.
 */
#include "platform/audio/Envelope.h"

float Envelope::level(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    float value = sustain;
    // With t at least 0, a zero attack or decay skips its branch, so neither divides by zero.
    if (t < attack) {
        value = t / attack;
    } else if (t < attack + decay) {
        value = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    }
    const float left = length - t;
    if (left < release) value *= left / release;
    return value;
}
