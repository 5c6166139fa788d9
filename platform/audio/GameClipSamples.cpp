#include "platform/audio/GameClipSamples.h"

#include <array>

#include "platform/audio/Synth.h"
#include "services/GameClips.h"

namespace GameClips {

namespace {

// Percussive: straight from the attack down to silence.
constexpr Envelope kPluck{0.002f, 0.12f, 0.0f, 0.01f};
constexpr Envelope kTone{0.01f, 0.05f, 0.7f, 0.04f};

// A pitched note; a non-zero `to` slides the pitch there over the note.
Note tone(Wave wave, float start, float length, float from, float gain, Envelope envelope,
          float to = 0.0f) {
    return {start, length, from, to, wave, gain, envelope};
}

// Low-passed noise whose corner slides from `cutoff` to `endCutoff` (0 keeps it).
Note noise(float start, float length, float gain, Envelope envelope, float cutoff,
           float endCutoff = 0.0f, float resonance = 0.5f) {
    return {start, length, 0.0f, 0.0f, Wave::Noise, gain, envelope, cutoff, endCutoff, resonance};
}

// A loop of equal steps; 0 is a rest. Every note ends inside its step, so the loop's last
// sample is as quiet as its first and the repeat has no click.
void addSteps(Synth& synth, const std::vector<int>& notes, float step, float noteLength, Wave wave,
              float gain, Envelope envelope) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == 0) continue;
        synth.add(tone(wave, static_cast<float>(i) * step, noteLength, midiFrequency(notes[i]),
                       gain, envelope));
    }
}

// Four bars of C, A minor, F and G at 120 beats a minute: a calm eighth-note arpeggio.
Pcm menuMusic() {
    constexpr float kEighth = 0.25f;
    Synth synth(16 * kEighth);
    addSteps(synth, {72, 76, 79, 76, 69, 72, 76, 72, 65, 69, 72, 77, 67, 71, 74, 71}, kEighth,
             0.22f, Wave::Triangle, 0.35f, kTone);
    addSteps(synth, {48, 0, 48, 0, 45, 0, 45, 0, 41, 0, 41, 0, 43, 0, 43, 0}, kEighth, 0.45f,
             Wave::Sine, 0.4f, kTone);
    return synth.render();
}

// Two bars in A minor at 120 beats a minute in sixteenths: driving bass, kick and hi-hat.
Pcm gameplayMusic() {
    constexpr float kSixteenth = 0.125f;
    constexpr int kSteps = 32;
    Synth synth(kSteps * kSixteenth);
    addSteps(synth, {69, 0, 72, 0, 76, 0, 74, 72, 69, 0, 72, 0, 79, 0, 76, 0,
                     65, 0, 69, 0, 72, 0, 71, 69, 67, 0, 71, 0, 74, 0, 71, 0},
             kSixteenth, 0.11f, Wave::Square, 0.12f, kPluck);
    addSteps(synth, {45, 0, 45, 57, 45, 0, 45, 57, 45, 0, 45, 57, 45, 0, 45, 57,
                     41, 0, 41, 53, 41, 0, 41, 53, 43, 0, 43, 55, 43, 0, 43, 55},
             kSixteenth, 0.11f, Wave::Saw, 0.25f, kPluck);
    for (int step = 0; step < kSteps; step += 4) {
        const float at = static_cast<float>(step) * kSixteenth;
        synth.add(tone(Wave::Sine, at, 0.12f, 130.0f, 0.6f, kPluck, 45.0f));
        synth.add(noise(at + 2 * kSixteenth, 0.04f, 0.3f, {0.001f, 0.03f, 0.0f, 0.005f}, 8000.0f));
    }
    return synth.render();
}

Pcm buttonClick() {
    Synth synth(0.06f);
    synth.add(tone(Wave::Sine, 0.0f, 0.05f, 1800.0f, 0.6f, {0.001f, 0.04f, 0.0f, 0.005f}, 900.0f));
    synth.add(noise(0.0f, 0.015f, 0.5f, {0.001f, 0.012f, 0.0f, 0.002f}, 8000.0f));
    return synth.render();
}

// A falling line over its lower octave, the last note sagging.
Pcm levelFailed() {
    Synth synth(1.6f);
    constexpr std::array<int, 4> kFall{67, 66, 65, 64};
    for (std::size_t i = 0; i < kFall.size(); ++i) {
        const bool last = i + 1 == kFall.size();
        const float start = 0.35f * static_cast<float>(i);
        const float length = last ? 0.55f : 0.33f;
        const float frequency = midiFrequency(kFall[i]);
        synth.add(tone(Wave::Saw, start, length, frequency, 0.3f, kTone,
                       last ? frequency * 0.94f : 0.0f));
        synth.add(tone(Wave::Triangle, start, length, frequency / 2.0f, 0.3f, kTone));
    }
    return synth.render();
}

// A rising arpeggio to a held chord.
Pcm levelComplete() {
    Synth synth(1.4f);
    constexpr std::array<int, 3> kRise{72, 76, 79};
    for (std::size_t i = 0; i < kRise.size(); ++i) {
        synth.add(tone(Wave::Square, 0.15f * static_cast<float>(i), 0.14f, midiFrequency(kRise[i]),
                       0.2f, kTone));
    }
    for (int note : {84, 76, 67}) {
        synth.add(tone(Wave::Triangle, 0.45f, 0.9f, midiFrequency(note), 0.3f,
                       {0.01f, 0.2f, 0.6f, 0.3f}));
    }
    return synth.render();
}

Pcm typewriterKey() {
    Synth synth(0.05f);
    synth.add(noise(0.0f, 0.02f, 1.2f, {0.001f, 0.018f, 0.0f, 0.001f}, 7000.0f));
    synth.add(tone(Wave::Sine, 0.0f, 0.008f, 2500.0f, 0.25f, {0.0005f, 0.007f, 0.0f, 0.0005f}));
    return synth.render();
}

// A bright two-partial tink, short enough to repeat as the counter runs.
Pcm coinTick() {
    Synth synth(0.08f);
    synth.add(tone(Wave::Sine, 0.0f, 0.075f, 2093.0f, 0.35f, {0.001f, 0.07f, 0.0f, 0.004f}));
    synth.add(tone(Wave::Sine, 0.0f, 0.05f, 3136.0f, 0.2f, {0.001f, 0.045f, 0.0f, 0.004f}));
    return synth.render();
}

// A till's clunk, then coins rising to a bell.
Pcm purchase() {
    Synth synth(0.8f);
    synth.add(noise(0.0f, 0.06f, 1.4f, {0.001f, 0.05f, 0.0f, 0.005f}, 2500.0f, 800.0f));
    synth.add(tone(Wave::Sine, 0.0f, 0.08f, 180.0f, 0.4f, kPluck, 120.0f));
    constexpr std::array<int, 3> kCoins{88, 91, 96};
    for (std::size_t i = 0; i < kCoins.size(); ++i) {
        const float start = 0.08f + 0.07f * static_cast<float>(i);
        synth.add(tone(Wave::Triangle, start, 0.12f, midiFrequency(kCoins[i]), 0.25f, kPluck));
    }
    synth.add(tone(Wave::Sine, 0.3f, 0.5f, midiFrequency(96), 0.3f, {0.002f, 0.45f, 0.0f, 0.03f}));
    synth.add(
        tone(Wave::Sine, 0.3f, 0.4f, midiFrequency(103), 0.12f, {0.002f, 0.35f, 0.0f, 0.03f}));
    return synth.render();
}

// A soft heel on the ground; running lands harder and brighter.
Pcm footstep(float length, float cutoff, float thump, float gain) {
    Synth synth(length);
    synth.add(
        noise(0.0f, length, gain, {0.002f, length * 0.6f, 0.0f, 0.01f}, cutoff, cutoff / 3.0f));
    synth.add(tone(Wave::Sine, 0.0f, length * 0.8f, thump, gain * 0.5f,
                   {0.002f, length * 0.5f, 0.0f, 0.01f}, thump * 0.6f));
    return synth.render();
}

// Cloth through the air, rising and falling, then the body meeting the ground.
Pcm roll() {
    Synth synth(0.5f);
    synth.add(noise(0.0f, 0.22f, 1.6f, {0.1f, 0.0f, 1.0f, 0.1f}, 400.0f, 2400.0f, 2.0f));
    synth.add(noise(0.22f, 0.18f, 1.6f, {0.01f, 0.0f, 1.0f, 0.15f}, 2400.0f, 500.0f, 2.0f));
    synth.add(tone(Wave::Sine, 0.34f, 0.14f, 90.0f, 0.45f, kPluck, 55.0f));
    synth.add(noise(0.34f, 0.1f, 0.8f, {0.002f, 0.08f, 0.0f, 0.01f}, 900.0f));
    return synth.render();
}

// Wood juddering over the ground: grains of a resonant noise, six a loop. The first starts and
// the last ends in silence, so the loop repeats without a click.
Pcm boxScrape() {
    constexpr int kGrains = 6;
    constexpr float kGrain = 0.1f;
    Synth synth(kGrains * kGrain);
    for (int i = 0; i < kGrains; ++i) {
        const float corner = 600.0f + 90.0f * static_cast<float>((i * 5) % kGrains);
        synth.add(noise(static_cast<float>(i) * kGrain, kGrain, 1.4f, {0.02f, 0.05f, 0.35f, 0.03f},
                        corner, corner * 0.8f, 3.0f));
    }
    return synth.render();
}

// The crack of the shot: a bright burst darkening fast, over a falling thump.
Pcm gunShot() {
    Synth synth(0.6f);
    synth.add(noise(0.0f, 0.5f, 1.6f, {0.001f, 0.25f, 0.0f, 0.01f}, 9000.0f, 900.0f));
    synth.add(tone(Wave::Sine, 0.0f, 0.3f, 150.0f, 0.8f, {0.001f, 0.28f, 0.0f, 0.01f}, 40.0f));
    return synth.render();
}

// A bullet going past: a whistle that rises to its nearest and falls away, its pitch dropping as
// it goes (the Doppler shift), over rushing air.
Pcm bulletWhiz() {
    Synth synth(0.35f);
    const Envelope passing{0.15f, 0.0f, 1.0f, 0.19f};
    synth.add(tone(Wave::Sine, 0.0f, 0.35f, 2600.0f, 0.25f, passing, 1400.0f));
    synth.add(noise(0.0f, 0.35f, 1.2f, passing, 7000.0f, 1800.0f, 4.0f));
    return synth.render();
}

// A bullet into wood: a hollow knock and splinters.
Pcm bulletHitBox() {
    Synth synth(0.3f);
    synth.add(tone(Wave::Sine, 0.0f, 0.2f, 340.0f, 0.55f, {0.001f, 0.18f, 0.0f, 0.01f}, 200.0f));
    synth.add(tone(Wave::Triangle, 0.0f, 0.08f, 690.0f, 0.25f, {0.001f, 0.07f, 0.0f, 0.005f}));
    synth.add(noise(0.0f, 0.25f, 1.2f, {0.001f, 0.12f, 0.0f, 0.02f}, 5000.0f, 1500.0f));
    return synth.render();
}

// A bullet into a body: a dull, heavy thud.
Pcm bulletHitBody() {
    Synth synth(0.35f);
    synth.add(tone(Wave::Sine, 0.0f, 0.3f, 130.0f, 0.7f, {0.001f, 0.25f, 0.0f, 0.02f}, 60.0f));
    synth.add(noise(0.0f, 0.2f, 1.4f, {0.001f, 0.15f, 0.0f, 0.02f}, 1400.0f, 300.0f));
    return synth.render();
}

// The rolling boom of the shot coming back from the buildings: felt more than heard.
Pcm shotRumble() {
    Synth synth(0.9f);
    synth.add(tone(Wave::Sine, 0.0f, 0.85f, 70.0f, 0.7f, {0.02f, 0.6f, 0.1f, 0.2f}, 36.0f));
    synth.add(noise(0.04f, 0.8f, 1.6f, {0.05f, 0.5f, 0.15f, 0.2f}, 260.0f, 90.0f, 1.0f));
    return synth.render();
}

// A bullet into the player: the body's thud, and a short grunt pushed out by it, a voice
// falling in pitch with its partials weighted like an "uh".
Pcm playerHit() {
    Synth synth(0.45f);
    synth.add(tone(Wave::Sine, 0.0f, 0.22f, 110.0f, 0.7f, {0.001f, 0.2f, 0.0f, 0.01f}, 55.0f));
    synth.add(noise(0.0f, 0.15f, 1.2f, {0.001f, 0.12f, 0.0f, 0.02f}, 1100.0f, 250.0f));
    constexpr float kPitch = 150.0f;
    constexpr float kPitchEnd = 105.0f;
    struct Partial {
        float harmonic;
        float gain;
    };
    constexpr std::array<Partial, 6> kVoice{
        {{1, 0.22f}, {2, 0.18f}, {3, 0.14f}, {4, 0.2f}, {5, 0.16f}, {8, 0.07f}}};
    const Envelope voiced{0.02f, 0.12f, 0.5f, 0.12f};
    for (const Partial& partial : kVoice) {
        synth.add(tone(Wave::Sine, 0.04f, 0.34f, kPitch * partial.harmonic, partial.gain, voiced,
                       kPitchEnd * partial.harmonic));
    }
    synth.add(noise(0.04f, 0.3f, 0.35f, voiced, 1400.0f, 700.0f, 2.0f));
    return synth.render();
}

// Blood spattering: a wet slap, then drops pattering down around it.
Pcm bloodSplatter() {
    Synth synth(0.5f);
    synth.add(noise(0.0f, 0.12f, 1.5f, {0.002f, 0.1f, 0.0f, 0.01f}, 900.0f, 250.0f, 3.0f));
    constexpr std::array<float, 5> kDrops{0.14f, 0.2f, 0.27f, 0.33f, 0.41f};
    for (std::size_t i = 0; i < kDrops.size(); ++i) {
        const float gain = 0.8f - 0.12f * static_cast<float>(i);
        const float corner = 1300.0f + 250.0f * static_cast<float>((i * 3) % kDrops.size());
        synth.add(noise(kDrops[i], 0.03f, gain, {0.001f, 0.025f, 0.0f, 0.004f}, corner,
                        corner * 0.6f, 4.0f));
    }
    return synth.render();
}

// Sparks off the box: a crackle of bright ticks and a ricochet's whine, over a hiss of dust.
Pcm bulletSparks() {
    Synth synth(0.5f);
    constexpr std::array<float, 8> kTicks{0.0f, 0.025f, 0.06f, 0.09f, 0.14f, 0.19f, 0.26f, 0.33f};
    for (std::size_t i = 0; i < kTicks.size(); ++i) {
        const float gain = 1.1f - 0.1f * static_cast<float>(i);
        const float corner = 9000.0f + 1000.0f * static_cast<float>((i * 5) % 4);
        synth.add(noise(kTicks[i], 0.012f, gain, {0.0005f, 0.01f, 0.0f, 0.001f}, corner));
    }
    synth.add(tone(Wave::Sine, 0.01f, 0.3f, 3400.0f, 0.12f, {0.005f, 0.25f, 0.0f, 0.04f}, 2100.0f));
    synth.add(noise(0.0f, 0.48f, 0.5f, {0.01f, 0.35f, 0.0f, 0.1f}, 3000.0f, 900.0f));
    return synth.render();
}

// A falling wail after a short hit.
Pcm death() {
    Synth synth(0.9f);
    synth.add(tone(Wave::Triangle, 0.0f, 0.85f, 440.0f, 0.6f, {0.005f, 0.1f, 0.7f, 0.3f}, 110.0f));
    synth.add(noise(0.0f, 0.2f, 0.9f, {0.001f, 0.18f, 0.0f, 0.01f}, 3000.0f));
    return synth.render();
}

}  // namespace

std::vector<Synthesized> synthesizeAll() {
    return {
        {MenuMusic, menuMusic()},
        {GameplayMusic, gameplayMusic()},
        {ButtonClick, buttonClick()},
        {LevelFailed, levelFailed()},
        {LevelComplete, levelComplete()},
        {TypewriterKey, typewriterKey()},
        {CoinTick, coinTick()},
        {Purchase, purchase()},
        {FootstepWalk, footstep(0.12f, 900.0f, 90.0f, 0.9f)},
        {FootstepRun, footstep(0.1f, 2200.0f, 115.0f, 1.3f)},
        {Roll, roll()},
        {BoxScrape, boxScrape()},
        {GunShot, gunShot()},
        {ShotRumble, shotRumble()},
        {BulletWhiz, bulletWhiz()},
        {BulletHitBox, bulletHitBox()},
        {BulletHitBody, bulletHitBody()},
        {PlayerHit, playerHit()},
        {BloodSplatter, bloodSplatter()},
        {BulletSparks, bulletSparks()},
        {Death, death()},
    };
}

}  // namespace GameClips
