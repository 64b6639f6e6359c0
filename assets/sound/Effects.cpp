/*
 * Builds every sound effect file in memory from the synthesizer. Each effect paints one or more
 * voices into a fresh mono 22050 Hz buffer through effect(), which then normalizes the buffer and
 * encodes it as WAV bytes. The helpers noise, bell and grunt package recurring voice recipes, and
 * spellSound derives each spell sound from its number alone. soundEffects gathers the fixed
 * effects, three hurt cries and the spell sounds into paths below "sfx/" with their bytes. Every
 * random choice comes from a seeded generator, so repeated runs yield identical files.
 */
#include "assets/sound/Effects.h"

#include "assets/sound/Synth.h"

#include <cmath>
#include <functional>

namespace velmora::assets::sound {

namespace {

constexpr int Rate = 22050;

// Runs paint synchronously on a mono buffer of `seconds` (0.3 s gives 6615 frames). It then scales
// the loudest sample to 0.7 and fades out over the last 10 ms before encoding, so callers never
// balance levels themselves.
std::string effect(double seconds, const std::function<void(Buffer&)>& paint)
{
    Buffer buffer(Rate, 1, seconds);
    paint(buffer);
    finish(buffer, 0.7, 0.01);
    return toWav(buffer);
}

// The pitch fields are a flat 1 Hz because the noise waveform ignores phase. The colour comes from
// the filter's cutoff sweep from fromHz to toHz, and `seed` fixes the exact noise so the file
// comes out the same on each run.
Voice noise(double start, double length, FilterKind kind, double fromHz, double toHz, double q, double decay,
            std::uint64_t seed)
{
    Voice v = tone(Waveform::Noise, start, length, 1, 1, decay, 0.8);
    v.filter = kind;
    v.cutoff = {fromHz, toHz};
    v.q = q;
    v.seed = seed;
    return v;
}

// A struck metal or glass tone: a few inharmonic partials, the higher ones dying first.
void bell(Buffer& b, double start, double hz, double length, double gain, const double (&ratios)[3])
{
    // Partial i sounds at hz times ratios[i] with a decay time of length / 2.5, / 4.5 or / 6.5 and
    // a gain of gain, gain / 2 or gain / 3. For Metal at 1000 Hz the partials sit at 1000, 2760
    // and 5400 Hz.
    for (int i = 0; i < 3; ++i)
        render(b, tone(Waveform::Sine, start, length, hz * ratios[i], hz * ratios[i], length / (2.5 + 2 * i),
                       gain / (1 + i)));
}

constexpr double Metal[3] = {1.0, 2.76, 5.40};
constexpr double Glass[3] = {1.0, 2.0, 3.01};

// A short voiced grunt: a buzzy falling tone through a vowel-like band.
void grunt(Buffer& b, double hz, double length, double vowel)
{
    // The buzz falls to 62% of its starting pitch (310 Hz ends near 192 Hz) while the band-pass
    // centre slides from `vowel` down to 70% of it. The fast 23 Hz, 3% vibrato roughens the voice.
    Voice v = tone(Waveform::Saw, 0, length, hz, hz * 0.62, length / 2.5, 0.9);
    v.attack = 0.015;
    v.filter = FilterKind::BandPass;
    v.cutoff = {vowel, vowel * 0.7};
    v.q = 2.5;
    v.vibratoRate = 23;
    v.vibratoDepth = 0.03;
    render(b, v);
    // A quieter triangle on the same falling pitch adds a rounder body under the filtered buzz.
    Voice body = tone(Waveform::Triangle, 0, length, hz, hz * 0.62, length / 3, 0.4);
    body.attack = 0.015;
    render(b, body);
}

// The spell sounds: eight families, each stepping through 32 pitches, every detail seeded by the number.
std::string spellSound(int number)
{
    // Numbers start at 1: number 10 gives family 1 (a chime) at step 1, and 255 gives family 6 (a
    // laser) at step 31.
    const int family = (number - 1) % 8;
    const int step = (number - 1) / 8; // 0 .. 31
    // The seed comes from the number, so each spell sound differs but regenerates identically.
    // Families 0, 1, 6 and 7 draw nothing from it.
    Rng rng(0x5EED0000ULL + std::uint64_t(number));
    static constexpr int pentatonic[5] = {0, 2, 4, 7, 9};
    // Semitone steps from A2: every family stays well below the highest frequency 22050 Hz can carry.
    const double hz = midiToHz(45 + step);
    // Step 0 gives MIDI 45, which is 110 Hz. Step 31 gives MIDI 76, about 659 Hz, so the laser's
    // opening at eight times that pitch stays near 5.3 kHz.
    switch (family) {
    case 0: // zap: a bright falling buzz
        return effect(0.22, [&](Buffer& b) {
            Voice v = tone(Waveform::Square, 0, 0.22, hz * 4, hz, 0.08, 0.6);
            v.filter = FilterKind::LowPass;
            v.cutoff = {6000, 900};
            render(b, v);
        });
    case 1: // chime
        return effect(0.5, [&](Buffer& b) {
            bell(b, 0, hz * 2, 0.5, 0.5, Glass);
            bell(b, 0.06, hz * 3, 0.44, 0.3, Glass);
        });
    case 2: // whoosh: sweeping noise
        return effect(0.38, [&](Buffer& b) {
            // The band centre sweeps from twice the pitch up to a random six to ten times it. The
            // slow 0.12 s attack makes it swell rather than strike.
            Voice v = noise(0, 0.38, FilterKind::BandPass, hz * 2, hz * rng.between(6, 10), 3, 0.15, rng.next());
            v.attack = 0.12;
            render(b, v);
        });
    case 3: // sparkle: a shower of high blips
        return effect(0.45, [&](Buffer& b) {
            for (int i = 0; i < 6; ++i) {
                // Blips start 60 ms apart, each nudged later by up to 20 ms.
                const double at = i * 0.06 + rng.between(0, 0.02);
                // Picks a pentatonic degree above twice the base pitch, raised an octave when
                // below(2) returns 1.
                const double blip = hz * 2 * std::pow(2.0, pentatonic[rng.below(5)] / 12.0 + rng.below(2));
                render(b, tone(Waveform::Sine, at, 0.12, blip, blip, 0.04, 0.45));
            }
        });
    case 4: // rumble: earth and fire
        return effect(0.5, [&](Buffer& b) {
            Voice v = noise(0, 0.5, FilterKind::LowPass, hz * 2, hz / 2, 0.9, 0.2, rng.next());
            v.attack = 0.03;
            render(b, v);
            render(b, tone(Waveform::Triangle, 0, 0.5, hz / 2, hz / 4, 0.2, 0.6));
        });
    case 5: // warble: a rising, trembling tone
        return effect(0.36, [&](Buffer& b) {
            Voice v = tone(Waveform::Sine, 0, 0.36, hz, hz * 2, 0.2, 0.7);
            v.attack = 0.03;
            v.vibratoRate = rng.between(8, 16);
            v.vibratoDepth = 0.06;
            render(b, v);
        });
    case 6: // laser: a fast drop
        return effect(0.18, [&](Buffer& b) {
            Voice v = tone(Waveform::Saw, 0, 0.18, hz * 8, hz * 1.5, 0.06, 0.5);
            v.filter = FilterKind::LowPass;
            v.cutoff = {5000, 1500};
            render(b, v);
        });
    default: // blessing: a rising three-note arpeggio
        return effect(0.46, [&](Buffer& b) {
            for (int i = 0; i < 3; ++i) {
                const double at = i * 0.09;
                // Plays the root, the major third (4 semitones) and the fifth (7 semitones),
                // entering 90 ms apart and each held until the 0.46 s end.
                const double f = hz * std::pow(2.0, (i == 0 ? 0 : i == 1 ? 4 : 7) / 12.0);
                render(b, tone(Waveform::Triangle, at, 0.46 - at, f, f, 0.12, 0.45));
            }
        });
    }
}

} // namespace

std::vector<GeneratedFile> soundEffects()
{
    std::vector<GeneratedFile> files;
    // Every path gets the "sfx/" prefix here, so the names below are relative to that folder.
    const auto add = [&files](std::string name, std::string bytes) {
        files.push_back({"sfx/" + std::move(name), std::move(bytes)});
    };
    add("key.wav", effect(0.3, [](Buffer& b) {
            bell(b, 0, 2200, 0.15, 0.5, Metal);
            bell(b, 0.09, 2650, 0.2, 0.4, Metal);
        }));
    add("pain.wav", effect(0.32, [](Buffer& b) { grunt(b, 310, 0.32, 900); }));
    add("swordhit.wav", effect(0.45, [](Buffer& b) {
            render(b, noise(0, 0.06, FilterKind::HighPass, 2500, 1500, 0.8, 0.02, 11));
            bell(b, 0, 1240, 0.45, 0.5, Metal);
        }));
    add("swordmiss.wav", effect(0.3, [](Buffer& b) {
            Voice v = noise(0, 0.3, FilterKind::BandPass, 600, 2400, 1.5, 0.2, 12);
            v.attack = 0.1;
            render(b, v);
        }));
    add("blocked.wav", effect(0.28, [](Buffer& b) {
            render(b, tone(Waveform::Sine, 0, 0.25, 140, 70, 0.06, 0.9));
            render(b, noise(0, 0.05, FilterKind::LowPass, 1800, 600, 0.7, 0.02, 13));
            bell(b, 0.01, 820, 0.2, 0.25, Metal);
        }));
    add("buy.wav", effect(0.5, [](Buffer& b) {
            bell(b, 0, 1760, 0.2, 0.45, Glass);
            bell(b, 0.1, 2349, 0.4, 0.45, Glass);
        }));
    add("Z_Quest_Secret.wav", effect(0.9, [](Buffer& b) {
            constexpr int notes[4] = {72, 76, 79, 84};
            for (int i = 0; i < 4; ++i)
                bell(b, i * 0.12, midiToHz(notes[i]), 0.9 - i * 0.12, 0.35, Glass);
        }));
    add("Z_Quest_Appear.wav", effect(0.75, [](Buffer& b) {
            Voice v = tone(Waveform::Triangle, 0, 0.75, 330, 1320, 0.4, 0.5);
            v.attack = 0.2;
            v.vibratoRate = 11;
            v.vibratoDepth = 0.02;
            render(b, v);
            Voice shimmer = noise(0, 0.75, FilterKind::BandPass, 3000, 7000, 4, 0.3, 14);
            shimmer.attack = 0.3;
            shimmer.gain = 0.15;
            render(b, shimmer);
        }));
    // Three hurt cries of different pitch and length, chosen at random by the client.
    constexpr struct {
        double hz, length, vowel;
    } hurts[3] = {{220, 0.26, 700}, {185, 0.34, 600}, {262, 0.22, 850}};
    // Produces Z_Hurt1.wav to Z_Hurt3.wav, each buffer exactly as long as its cry.
    for (int i = 0; i < 3; ++i)
        add("Z_Hurt" + std::to_string(i + 1) + ".wav",
            effect(hurts[i].length, [&](Buffer& b) { grunt(b, hurts[i].hz, hurts[i].length, hurts[i].vowel); }));
    // Writes sfx/magic/magic1.wav onward, one file per number.
    for (int n = 1; n <= SpellSoundCount; ++n)
        add("magic/magic" + std::to_string(n) + ".wav", spellSound(n));
    return files;
}

} // namespace velmora::assets::sound
