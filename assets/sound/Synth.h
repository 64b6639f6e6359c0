#pragma once
// A small, deterministic synthesizer for the client's own sounds: oscillators, envelopes, filters and a
// seeded random source. The same program always produces the same samples, so generated files are
// byte-identical between builds.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::assets::sound {

inline constexpr double pi = 3.14159265358979323846;

// SplitMix64: tiny, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double between(double low, double high);
    int below(int count); // 0 .. count-1
    double noise() { return uniform() * 2 - 1; }

private:
    std::uint64_t state_;
};

double midiToHz(double note);

// A value moving exponentially from `from` to `to` over the life of a sound (u = 0 .. 1).
struct Sweep {
    double from = 440, to = 440;
    double at(double u) const;
};

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

// Zavalishin's state-variable filter: stable at every cutoff below half the sample rate.
class Filter {
public:
    void set(double cutoffHz, double q, int rate);
    double low(double x);
    double band(double x);
    double high(double x);
    double run(FilterKind kind, double x);

private:
    void tick(double x);
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0, low_ = 0, band_ = 0, in_ = 0;
};

// One sound: a waveform with a pitch sweep, vibrato, an attack and an exponential decay, optionally
// filtered, placed at `start` seconds with a stereo position (-1 left .. 1 right).
struct Voice {
    Waveform wave = Waveform::Sine;
    double start = 0, length = 0.3;
    Sweep pitch;
    double attack = 0.005;
    double decay = 1e9; // time constant of the fall after the attack, seconds
    double gain = 0.5;
    double vibratoRate = 0, vibratoDepth = 0; // Hz, fraction of the pitch
    FilterKind filter = FilterKind::None;
    Sweep cutoff{2000, 2000};
    double q = 0.7;
    double pan = 0;
    std::uint64_t seed = 1; // for noise
};

// Sample buffers: mono, or stereo interleaved (left, right).
struct Buffer {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    Buffer(int sampleRate, int channelCount, double seconds);
    std::size_t frames() const { return samples.size() / std::size_t(channels); }
    void add(std::size_t frame, double left, double right);
};

// A voice with the settings most sounds change; the rest keep their defaults.
Voice tone(Waveform wave, double start, double length, double fromHz, double toHz, double decay, double gain);

void render(Buffer& out, const Voice& voice);

// A plucked string (Karplus-Strong) at `hz`, decaying over about `length` seconds.
void pluck(Buffer& out, double start, double length, double hz, double gain, double pan, double brightness,
           std::uint64_t seed);

// A feedback echo added to the buffer: `delay` seconds, each repeat `feedback` times as loud and softened.
void echo(Buffer& buffer, double delay, double feedback, double mix);

// Scales the buffer so its loudest sample is `peak` (0..1) and fades its last `fadeOut` seconds.
void finish(Buffer& buffer, double peak, double fadeOut);

// 16-bit PCM samples, clipped.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);
// A RIFF/WAVE file of 16-bit PCM.
std::string toWav(const Buffer& buffer);

} // namespace velmora::assets::sound
