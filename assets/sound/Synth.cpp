/*
 * A small synthesizer shared by the effect and music generators: a seeded random source, pitch and
 * cutoff sweeps, a state-variable filter and an interleaved float sample buffer. tone builds a
 * Voice description, and render turns it into samples through oscillator, optional filter,
 * attack-decay envelope and pan, adding into the buffer so voices mix. pluck adds a plucked-string
 * tone the same way. After all voices are added, callers apply echo and then finish to normalize
 * and fade, and toPcm16 or toWav produce 16-bit output. Each voice and pluck builds its own Rng
 * from its seed, so its noise does not depend on what else was rendered.
 */
#include "assets/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace velmora::assets::sound {

std::uint64_t Rng::next()
{
    // Adds a fixed odd increment to the state and scrambles the sum with xor-shifts and
    // multiplications, so a plain counter yields well-mixed 64-bit values.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // Scales the top 53 bits by 2^-53, giving a value in [0, 1) at full double precision.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::between(double low, double high)
{
    return low + (high - low) * uniform();
}

int Rng::below(int count)
{
    // Reduces modulo count into 0 .. count - 1; count must be positive.
    return int(next() % std::uint64_t(count));
}

double midiToHz(double note)
{
    // MIDI note 69 is 440 Hz and each 12 notes double it, so note 45 gives 110 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Sweep::at(double u) const
{
    // The sweep is linear when the ends match or either end is not positive, cases the exponential
    // form cannot handle.
    if (from == to || from <= 0 || to <= 0)
        return from + (to - from) * u;
    // Otherwise the sweep is exponential, so equal steps of u give equal musical intervals: 6000
    // to 900 Hz passes about 2324 Hz at u = 0.5.
    return from * std::pow(to / from, u);
}

void Filter::set(double cutoffHz, double q, int rate)
{
    // This is the prewarped integrator gain. Clamping the cutoff to between 10 Hz and 0.49 times
    // the rate keeps the tan argument below π/2.
    const double g = std::tan(pi * std::clamp(cutoffHz, 10.0, rate * 0.49) / rate);
    // Damping is 1/q, with q held at 0.05 or more so k never exceeds 20.
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void Filter::tick(double x)
{
    // One trapezoidal step of a two-integrator state-variable filter. ic1_ and ic2_ carry the
    // integrator states between samples; low_, band_ and in_ keep this sample's results for the
    // accessors.
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low_ = v2;
    band_ = v1;
    in_ = x;
}

double Filter::low(double x)
{
    tick(x);
    return low_;
}

double Filter::band(double x)
{
    tick(x);
    return band_;
}

double Filter::high(double x)
{
    tick(x);
    // The high-pass output is the input minus the damped band-pass and the low-pass outputs.
    return in_ - k_ * band_ - low_;
}

double Filter::run(FilterKind kind, double x)
{
    switch (kind) {
    case FilterKind::LowPass:
        return low(x);
    case FilterKind::BandPass:
        return band(x);
    case FilterKind::HighPass:
        return high(x);
    case FilterKind::None:
        break;
    }
    // FilterKind::None passes the sample through unchanged.
    return x;
}

// Frames are interleaved, ceil(seconds × rate) of them, all zero: 0.5 s at 22050 Hz gives 11025
// frames.
Buffer::Buffer(int sampleRate, int channelCount, double seconds)
    : rate(sampleRate), channels(channelCount),
      samples(std::size_t(std::ceil(seconds * sampleRate)) * std::size_t(channelCount), 0.0f)
{
}

void Buffer::add(std::size_t frame, double left, double right)
{
    // Frames past the end are silently dropped, so voices may run beyond the buffer.
    if (frame >= frames())
        return;
    if (channels == 1) {
        // Mono buffers take the average of the two panned values.
        samples[frame] += float(left + right) * 0.5f;
        return;
    }
    samples[frame * 2] += float(left);
    samples[frame * 2 + 1] += float(right);
}

namespace {

double oscillator(Waveform wave, double phase, Rng& rng)
{
    // Only the fractional part of the phase matters. Noise ignores it and draws from the voice's
    // rng instead.
    const double p = phase - std::floor(phase); // 0 .. 1
    switch (wave) {
    case Waveform::Sine:
        return std::sin(2 * pi * p);
    case Waveform::Triangle:
        // The triangle rises from -1 at p = 0 to 1 at p = 0.5, then falls back.
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Waveform::Square:
        return p < 0.5 ? 1 : -1;
    case Waveform::Saw:
        return 2 * p - 1;
    case Waveform::Noise:
        return rng.noise();
    }
    return 0;
}

// Equal-power stereo gains for pan -1 .. 1.
void panGains(double pan, double& left, double& right)
{
    // Maps pan -1 .. 1 to an angle of 0 .. π/2. The √2 factor gives a centred voice gain 1 on each
    // side, and pan -1 gives √2 left and 0 right.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * pi / 4;
    left = std::cos(angle) * std::sqrt(2.0);
    right = std::sin(angle) * std::sqrt(2.0);
}

} // namespace

Voice tone(Waveform wave, double start, double length, double fromHz, double toHz, double decay, double gain)
{
    Voice v;
    v.wave = wave;
    v.start = start;
    v.length = length;
    v.pitch = {fromHz, toHz};
    v.decay = decay;
    v.gain = gain;
    return v;
}

void render(Buffer& out, const Voice& voice)
{
    // A fresh generator per voice means the same seed always yields the same noise.
    Rng rng(voice.seed);
    Filter filter;
    double left = 1, right = 1;
    panGains(voice.pan, left, right);
    // Start and length are rounded to whole frames; at 22050 Hz a 0.22 s voice spans 4851 frames.
    const std::size_t first = std::size_t(std::llround(voice.start * out.rate));
    const std::size_t count = std::size_t(std::llround(voice.length * out.rate));
    // The ramp lasts min(10 ms, length / 4), so a 0.02 s voice fades over its final 5 ms.
    const double release = std::min(0.01, voice.length / 4); // no click at the end
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / out.rate;
        // u runs from 0 toward 1 over the voice and drives both the pitch and cutoff sweeps.
        const double u = double(i) / double(count);
        double hz = voice.pitch.at(u);
        if (voice.vibratoDepth > 0)
            hz *= 1 + voice.vibratoDepth * std::sin(2 * pi * voice.vibratoRate * t);
        // Accumulating phase lets the pitch glide without jumps in the waveform.
        phase += hz / out.rate;
        double x = oscillator(voice.wave, phase, rng);
        if (voice.filter != FilterKind::None) {
            // Filter coefficients are recomputed only every 16 samples, which limits the number of
            // tan calls during a cutoff sweep.
            if (i % 16 == 0)
                filter.set(voice.cutoff.at(u), voice.q, out.rate);
            x = filter.run(voice.filter, x);
        }
        // The envelope rises linearly over the attack, then falls exponentially with time constant
        // decay from the end of the attack. With attack 0 the first branch never runs.
        double envelope = t < voice.attack ? t / voice.attack : std::exp(-(t - voice.attack) / voice.decay);
        const double left_time = voice.length - t;
        if (left_time < release)
            envelope *= left_time / release;
        const double value = x * envelope * voice.gain;
        out.add(first + i, value * left, value * right);
    }
}

void pluck(Buffer& out, double start, double length, double hz, double gain, double pan, double brightness,
           std::uint64_t seed)
{
    Rng rng(seed);
    // The delay line is one period long and at least 2 samples: 440 Hz at 22050 Hz rounds to 50.
    const std::size_t period = std::max<std::size_t>(2, std::size_t(std::llround(out.rate / hz)));
    std::vector<double> line(period);
    for (double& v : line)
        v = rng.noise();
    // Soften the initial burst for a rounder tone.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 1; i < period; ++i)
            line[i] = line[i] * brightness + line[i - 1] * (1 - brightness);
    double left = 1, right = 1;
    panGains(pan, left, right);
    const std::size_t first = std::size_t(std::llround(start * out.rate));
    const std::size_t count = std::size_t(std::llround(length * out.rate));
    // Loss per round trip chosen so the string falls by about 60 dB over `length`.
    const double loss = std::pow(0.001, double(period) / double(count));
    std::size_t index = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (index + 1) % period;
        const double value = line[index];
        // Averaging neighbours both damps and darkens the string. Over count samples the count /
        // period round trips multiply their loss factors to 0.001.
        line[index] = (line[index] + line[next]) * 0.5 * loss;
        index = next;
        double envelope = 1;
        // The last 200 samples ramp linearly to zero.
        if (count - i < 200)
            envelope = double(count - i) / 200;
        const double sample = value * gain * envelope;
        out.add(first + i, sample * left, sample * right);
    }
}

void echo(Buffer& buffer, double delay, double feedback, double mix)
{
    // The lag is a whole number of frames times the channel count, so it preserves each sample's
    // channel position.
    const std::size_t lag = std::size_t(std::llround(delay * buffer.rate)) * std::size_t(buffer.channels);
    // There is no echo when the delay rounds to zero or reaches past the buffer.
    if (lag == 0 || lag >= buffer.samples.size())
        return;
    std::vector<float> wet(buffer.samples.size(), 0.0f);
    double smooth[2] = {0, 0};
    for (std::size_t i = lag; i < buffer.samples.size(); ++i) {
        // Stereo: each echo comes back from the other side.
        const std::size_t from = buffer.channels == 2 ? ((i - lag) ^ 1) : i - lag;
        double& s = smooth[i % 2];
        // One-pole smoothing per channel darkens each repeat. wet[from] is already filled because
        // from lies before i, so repeats feed back at the feedback level.
        s = s * 0.4 + (buffer.samples[from] + wet[from] * feedback) * 0.6;
        wet[i] = float(s);
    }
    for (std::size_t i = 0; i < buffer.samples.size(); ++i)
        buffer.samples[i] += float(wet[i] * mix);
}

void finish(Buffer& buffer, double peak, double fadeOut)
{
    float loudest = 0;
    for (float v : buffer.samples)
        loudest = std::max(loudest, std::fabs(v));
    // A silent buffer gets scale 0 instead of a division by zero.
    const double scale = loudest > 0 ? peak / loudest : 0;
    const std::size_t frames = buffer.frames();
    // The fade length is truncated and capped at the buffer length. With a zero fade the fade
    // branch is never reached.
    const std::size_t fade = std::min(frames, std::size_t(fadeOut * buffer.rate));
    for (std::size_t f = 0; f < frames; ++f) {
        double gain = scale;
        // The gain falls linearly to 1/fade of the scale on the last frame.
        if (f >= frames - fade)
            gain *= double(frames - f) / double(fade);
        for (int c = 0; c < buffer.channels; ++c) {
            float& v = buffer.samples[f * std::size_t(buffer.channels) + std::size_t(c)];
            v = float(v * gain);
        }
    }
}

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = std::int16_t(std::lround(std::clamp(double(samples[i]), -1.0, 1.0) * 32767.0));
    return pcm;
}

namespace {

void put(std::string& out, std::uint32_t value, int bytes)
{
    // Writes the low `bytes` bytes of value least significant first, the byte order RIFF uses.
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string toWav(const Buffer& buffer)
{
    const std::vector<std::int16_t> pcm = toPcm16(buffer.samples);
    // This is the data chunk size; the RIFF size adds the 36 header bytes that follow the first
    // eight.
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    const std::uint32_t blockAlign = std::uint32_t(buffer.channels) * 2;
    std::string out = "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, std::uint32_t(buffer.channels), 2);
    put(out, std::uint32_t(buffer.rate), 4);
    // The byte rate is frames per second times bytes per frame.
    put(out, std::uint32_t(buffer.rate) * blockAlign, 4);
    put(out, blockAlign, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (std::int16_t s : pcm)
        put(out, std::uint16_t(s), 2);
    return out;
}

} // namespace velmora::assets::sound
