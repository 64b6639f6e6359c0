/*
 * Composes the nine built-in tracks from fixed plans and encodes each as a tagged MP3. compose
 * lays down each bar in turn: a sustained pad chord, a bass line, optional arpeggio or waltz
 * plucks, and drums. It then adds a melody over the whole chord list, a cross-channel echo and
 * normalization, all in a stereo 22050 Hz buffer. One seeded Rng runs through every step, so the
 * exact sequence of draws decides each detail, and a track changes if any step draws more or fewer
 * numbers. encodeMp3 runs the buffer through LAME at a constant bit rate, patches in the
 * information frame and prepends an ID3v2 tag.
 */
#include "assets/sound/Music.h"

#include "assets/sound/MusicTitles.h"
#include "assets/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <lame.h>
#include <stdexcept>
#include <string>

namespace velmora::assets::sound {

namespace {

constexpr int Rate = 22050;

enum class Lead { Bell, Square, Pluck };
enum class Drums { None, Soft, Full, Hand };

// A track's recipe: tempo and metre, key, and one chord per bar, so the length of the chord list
// sets the track's length. It also holds the lead instrument, the accompaniment and drum styles,
// and the echo delay in beats.
struct Plan {
    double bpm;
    int beatsPerBar;
    int root;                 // MIDI note of the key's tonic in the bass octave
    std::array<int, 7> scale; // semitones of the seven degrees
    std::vector<int> chords;  // scale degree of each bar's chord
    Lead lead;
    bool arpeggio;
    Drums drums;
    double echoBeats;
};

// Each mode lists the semitone offsets of degrees 0 to 6 from the tonic.
constexpr std::array<int, 7> Major = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> Minor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> Dorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> Mixolydian = {0, 2, 4, 5, 7, 9, 10};
constexpr std::array<int, 7> HarmonicMinor = {0, 2, 3, 5, 7, 8, 11};

// Entry i becomes music<i + 1>.mp3. Plan 0 runs 6 bars of 4 beats at 100 bpm, which is 0.6 s a
// beat, giving 14.4 s of music plus the 0.8 s tail.
const Plan Plans[9] = {
    {100, 4, 48, Major, {0, 4, 5, 3, 4, 0}, Lead::Bell, true, Drums::Soft, 0.75},
    {76, 4, 45, Minor, {0, 5, 2, 6}, Lead::Square, false, Drums::None, 1.5},
    {112, 4, 50, Mixolydian, {0, 6, 3, 0, 0, 6, 0}, Lead::Pluck, false, Drums::Full, 0.5},
    {100, 3, 41, Major, {0, 3, 0, 4, 0, 5, 4, 0}, Lead::Bell, false, Drums::None, 1},
    {126, 4, 40, Minor, {0, 5, 6, 0, 0, 3, 4, 0}, Lead::Square, true, Drums::Full, 0.75},
    {84, 4, 43, Dorian, {0, 3, 0, 3, 0}, Lead::Bell, false, Drums::Soft, 1.5},
    {66, 4, 46, Major, {0, 5, 3, 0}, Lead::Bell, true, Drums::None, 1},
    {104, 4, 50, HarmonicMinor, {0, 3, 4, 0, 5, 4}, Lead::Square, true, Drums::Hand, 0.75},
    {84, 4, 43, Major, {0, 3, 5, 4, 0}, Lead::Pluck, true, Drums::Soft, 0.75},
};

// The MIDI note of a scale degree (any integer, negative below the tonic) above `root`.
int degreeNote(const Plan& plan, int root, int degree)
{
    // Floor division by 7 works for negative degrees too, so the scale index always stays in 0..6.
    // Degree 9 gives octave 1 and index 2; degree -1 gives octave -1 and index 6; degree -8 gives
    // octave -2 and index 6.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return root + 12 * octave + plan.scale[std::size_t(degree - 7 * octave)];
}

void padChord(Buffer& out, const Plan& plan, int chord, double start, double length)
{
    // Builds the triad on the chord degree (degree, +2, +4) an octave above the bass root. Each
    // note is two saws detuned 0.3% either way.
    for (int i = 0; i < 3; ++i) {
        const double hz = midiToHz(degreeNote(plan, plan.root + 12, chord + 2 * i));
        for (double detune : {0.997, 1.003}) {
            // The pads sound 0.3 s past the bar, with a slow 0.35 s attack and a decay time of
            // twice the bar, so they overlap into the next chord instead of cutting off.
            Voice v = tone(Waveform::Saw, start, length + 0.3, hz * detune, hz * detune, length * 2, 0.05);
            v.attack = 0.35;
            v.filter = FilterKind::LowPass;
            v.cutoff = {1400, 700};
            // The lower triad note pans its flat copy to -0.6 and its sharp copy to +0.6. The
            // upper note does the reverse, and the middle note stays centred.
            v.pan = (i - 1) * 0.6 * (detune < 1 ? 1 : -1);
            render(out, v);
        }
    }
}

void bassNote(Buffer& out, double start, double length, double hz)
{
    Voice v = tone(Waveform::Triangle, start, length, hz, hz, 0.5, 0.35);
    v.attack = 0.01;
    v.filter = FilterKind::LowPass;
    v.cutoff = {900, 500};
    render(out, v);
}

void leadNote(Buffer& out, Lead lead, double start, double length, double hz, double pan, std::uint64_t seed)
{
    switch (lead) {
    case Lead::Bell:
        for (int i = 0; i < 3; ++i) {
            // Adds sine partials at 1, 2 and 3 times the pitch, the third starting 0.2% sharp and
            // gliding to true. Partial i has decay 0.6 / (1 + 2i) and gain 0.22 / (1 + 2i), so
            // overtones fade first, and each rings 0.5 s past the written note.
            Voice v = tone(Waveform::Sine, start, length + 0.5, hz * (i + 1) * (i == 2 ? 1.002 : 1), hz * (i + 1),
                           0.6 / (1 + 2 * i), 0.22 / (1 + 2 * i));
            v.attack = 0.004;
            v.pan = pan;
            render(out, v);
        }
        break;
    case Lead::Square: {
        // The long 1.2 s decay holds the square nearly steady, while the low-pass sweep from 2200
        // to 1200 Hz softens it over the note.
        Voice v = tone(Waveform::Square, start, length, hz, hz, 1.2, 0.12);
        v.attack = 0.03;
        v.vibratoRate = 5.5;
        v.vibratoDepth = 0.006;
        v.filter = FilterKind::LowPass;
        v.cutoff = {2200, 1200};
        v.pan = pan;
        render(out, v);
        break;
    }
    case Lead::Pluck:
        // The plucked string rings 0.6 s beyond the written length.
        pluck(out, start, length + 0.6, hz, 0.3, pan, 0.6, seed);
        break;
    }
}

void drumHits(Buffer& out, Drums drums, double beat, int beatsPerBar, int bar, Rng& rng)
{
    // A drumless plan draws no random numbers, so the rng sequence for later steps is unaffected.
    if (drums == Drums::None)
        return;
    for (int b = 0; b < beatsPerBar; ++b) {
        const double at = (bar * beatsPerBar + b) * beat;
        // Beat 0 is always strong, and beat 2 is also strong in four-beat bars; in three-beat bars
        // only the downbeat is strong.
        const bool strong = b == 0 || (beatsPerBar == 4 && b == 2);
        if (drums == Drums::Hand) {
            // Hand drums replace kick, snare and hats with two pitched sine hits, lower and louder
            // on strong beats.
            render(out, strong ? tone(Waveform::Sine, at, 0.25, 180, 120, 0.08, 0.35)
                               : tone(Waveform::Sine, at, 0.25, 260, 200, 0.08, 0.2));
            continue;
        }
        if (strong)
            render(out, tone(Waveform::Sine, at, 0.3, 130, 45, 0.12, drums == Drums::Full ? 0.6 : 0.35));
        if (drums == Drums::Full && !strong) {
            Voice snare = tone(Waveform::Noise, at, 0.18, 1, 1, 0.05, 0.25);
            snare.filter = FilterKind::BandPass;
            snare.cutoff = {1800, 1400};
            snare.q = 0.8;
            snare.seed = rng.next();
            render(out, snare);
        }
        // Adds two high-passed noise ticks per beat, one on the beat and one half a beat later,
        // each with a fresh seed from rng.
        for (int half = 0; half < 2; ++half) {
            Voice hat =
                tone(Waveform::Noise, at + half * beat / 2, 0.05, 1, 1, 0.015, drums == Drums::Full ? 0.12 : 0.07);
            hat.filter = FilterKind::HighPass;
            hat.cutoff = {6000, 6000};
            hat.pan = 0.3;
            hat.seed = rng.next();
            render(out, hat);
        }
    }
}

// A melody over the chords: chord tones on the strong beats, steps between them, the tonic at the end.
void melody(Buffer& out, const Plan& plan, double beat, Rng& rng)
{
    static const std::vector<std::vector<double>> rhythms4 = {
        {1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {2, 1, 1}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 0.5, 0.5, 1}};
    static const std::vector<std::vector<double>> rhythms3 = {{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}};
    // Each rhythm sums to one bar: four beats in rhythms4, three in rhythms3.
    const auto& rhythms = plan.beatsPerBar == 3 ? rhythms3 : rhythms4;
    const int bars = int(plan.chords.size());
    // Degrees count from the tonic one octave above plan.root + 12, so 7 is the tonic at root +
    // 24. The line starts on the first chord's root there.
    int degree = 7 + plan.chords[0];
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = plan.chords[std::size_t(bar)];
        const bool last = bar == bars - 1;
        const auto& rhythm =
            last ? std::vector<double>{double(plan.beatsPerBar)} : rhythms[std::size_t(rng.below(int(rhythms.size())))];
        double at = bar * plan.beatsPerBar;
        for (std::size_t n = 0; n < rhythm.size(); ++n) {
            if (last) {
                degree = 7; // home
            } else if (n == 0) {
                // The chord tone nearest to where the line is.
                int best = degree + 7;
                // A chord tone always lies within one degree of any start, so this search always
                // finds one, and the strict less-than keeps the lower of two equally near tones.
                // For example, degree 8 over chord 0 has candidates 7 and 9, and 7 wins.
                for (int d = degree - 3; d <= degree + 3; ++d) {
                    const int inChord = ((d - chord) % 7 + 7) % 7;
                    if ((inChord == 0 || inChord == 2 || inChord == 4) &&
                        std::abs(d - degree) < std::abs(best - degree))
                        best = d;
                }
                degree = best;
            } else {
                // Notes after the first in a bar take a random step of -2 to +2 degrees.
                degree += rng.below(5) - 2;
            }
            // Keeps the line between degree 3 and degree 13, about an octave and a half around the
            // home tonic.
            degree = std::clamp(degree, 3, 13);
            const double hz = midiToHz(degreeNote(plan, plan.root + 12, degree));
            // Each note sounds for 95% of its value, leaving a short gap. Its pan and seed are
            // drawn in this order for every note.
            leadNote(out, plan.lead, at * beat, rhythm[n] * beat * 0.95, hz, rng.between(-0.25, 0.25), rng.next());
            at += rhythm[n];
        }
    }
}

Buffer compose(const Plan& plan, std::uint64_t seed)
{
    // At 76 bpm a beat is about 0.79 s; all bar and note positions below are beats multiplied by
    // this.
    const double beat = 60.0 / plan.bpm;
    const int bars = int(plan.chords.size());
    const double music = bars * plan.beatsPerBar * beat;
    const double tail = 0.8;
    // The buffer holds every bar plus 0.8 s for pads, plucks and echoes ringing past the last bar.
    // Buffer::add drops anything later.
    Buffer out(Rate, 2, music + tail);
    Rng rng(seed);
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = plan.chords[std::size_t(bar)];
        const double start = bar * plan.beatsPerBar * beat;
        padChord(out, plan, chord, start, plan.beatsPerBar * beat);
        for (int b = 0; b < plan.beatsPerBar; ++b) {
            // Root on the first beat, fifth or root an octave up on the others.
            const int degree = b == 0 ? chord : (b % 2 ? chord + 4 : chord + 7);
            // In three-beat bars without Full drums only the downbeat gets a bass note. In
            // four-beat bars beats 1 and 3 play the fifth and beat 2 the octave.
            if (b == 0 || plan.beatsPerBar == 4 || plan.drums == Drums::Full)
                bassNote(out, start + b * beat, beat * 0.9, midiToHz(degreeNote(plan, plan.root, degree)));
        }
        if (plan.arpeggio) {
            // Eighth notes: 8 per four-beat bar, 6 per three-beat bar.
            const int steps = plan.beatsPerBar * 2;
            for (int s = 0; s < steps; ++s) {
                static constexpr int pattern[4] = {0, 2, 4, 2};
                const double hz =
                    midiToHz(degreeNote(plan, plan.root + 24, chord + pattern[s % 4] + (s % 8 >= 4 ? 7 : 0)));
                pluck(out, start + s * beat / 2, beat, hz, 0.12, s % 2 ? 0.5 : -0.5, 0.45, rng.next());
            }
        } else if (plan.beatsPerBar == 3) {
            // Waltz: chord plucks on beats two and three.
            for (int b = 1; b < 3; ++b)
                for (int i = 0; i < 3; ++i) {
                    const double hz = midiToHz(degreeNote(plan, plan.root + 12, chord + 2 * i));
                    // The three chord notes are staggered by 12 ms like a strum.
                    pluck(out, start + b * beat + i * 0.012, beat * 0.9, hz, 0.12, (i - 1) * 0.4, 0.5, rng.next());
                }
        }
        // The drums draw after the bar's plucks, so their random draws interleave bar by bar.
        drumHits(out, plan.drums, beat, plan.beatsPerBar, bar, rng);
    }
    melody(out, plan, beat, rng);
    // Echo of plan.echoBeats beats with 35% feedback and a 30% wet level.
    echo(out, plan.echoBeats * beat, 0.35, 0.3);
    // The fade covers the tail plus one beat, so the ringing ending dies away.
    finish(out, 0.8, tail + beat);
    return out;
}

// Owns the LAME handle, so lame_close runs on every exit from encodeMp3, including the throws.
struct Encoder {
    lame_global_flags* flags = lame_init();
    ~Encoder() { lame_close(flags); }
};

std::string encodeMp3(const Buffer& buffer, std::string_view title, int track)
{
    Encoder encoder;
    lame_global_flags* gf = encoder.flags;
    if (!gf)
        throw std::runtime_error("the MP3 encoder cannot start");
    // Input and output rates match, so LAME does not resample.
    lame_set_in_samplerate(gf, buffer.rate);
    lame_set_out_samplerate(gf, buffer.rate);
    lame_set_num_channels(gf, 2);
    lame_set_mode(gf, JOINT_STEREO);
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, 56); // the smallest rate whose frames hold the information frame
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 1); // the first frame carries the length and the gapless information
    lame_set_write_id3tag_automatic(gf, 0);
    // The tag is ID3v2 only and is not written automatically. It is fetched at the end and placed
    // before the stream, so the encoded stream itself begins with the reserved information frame.
    id3tag_init(gf);
    id3tag_v2_only(gf);
    const std::string titleText(title);
    const std::string trackText = std::to_string(track);
    id3tag_set_title(gf, titleText.c_str());
    id3tag_set_album(gf, "Velmora");
    id3tag_set_track(gf, trackText.c_str());
    if (lame_init_params(gf) < 0)
        throw std::runtime_error("the MP3 encoder refused its settings");

    // The buffer is interleaved left, right, and lame_encode_buffer takes separate channel arrays,
    // so the PCM is split here.
    const std::vector<std::int16_t> pcm = toPcm16(buffer.samples);
    const std::size_t frames = buffer.frames();
    std::vector<std::int16_t> left(frames), right(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        left[f] = pcm[2 * f];
        right[f] = pcm[2 * f + 1];
    }
    std::string stream;
    // Sized at 1.25 bytes per frame plus 7200 bytes; the same buffer is reused for the flush.
    std::vector<unsigned char> chunk(frames + frames / 4 + 7200);
    const int written = lame_encode_buffer(gf, left.data(), right.data(), int(frames), chunk.data(), int(chunk.size()));
    if (written < 0)
        throw std::runtime_error("the MP3 encoder failed");
    stream.append(reinterpret_cast<const char*>(chunk.data()), std::size_t(written));
    // Flushing emits the frames LAME still holds; without it the end of the track would be lost.
    const int flushed = lame_encode_flush(gf, chunk.data(), int(chunk.size()));
    if (flushed < 0)
        throw std::runtime_error("the MP3 encoder failed to flush");
    stream.append(reinterpret_cast<const char*>(chunk.data()), std::size_t(flushed));

    // The information frame was reserved at the start of the stream; fill it in now.
    unsigned char info[2880];
    const std::size_t infoSize = lame_get_lametag_frame(gf, info, sizeof info);
    // An empty information frame, or one longer than the stream, cannot be written over its
    // reserved slot at the start.
    if (infoSize == 0 || infoSize > stream.size())
        throw std::runtime_error("the MP3 encoder gave no information frame");
    stream.replace(0, infoSize, reinterpret_cast<const char*>(info), infoSize);

    std::vector<unsigned char> tag(4096);
    // lame_get_id3v2_tag reports the size the tag needs. When that exceeds 4096 bytes, the buffer
    // grows and the call repeats.
    std::size_t tagSize = lame_get_id3v2_tag(gf, tag.data(), tag.size());
    if (tagSize > tag.size()) {
        tag.resize(tagSize);
        tagSize = lame_get_id3v2_tag(gf, tag.data(), tag.size());
    }
    // The tag comes first, followed by the audio frames, which begin with the information frame.
    return std::string(reinterpret_cast<const char*>(tag.data()), tagSize) + stream;
}

} // namespace

std::vector<GeneratedFile> musicTracks()
{
    std::vector<GeneratedFile> files;
    for (int i = 0; i < 9; ++i) {
        // The seed is i + 1 times a fixed constant, so each track has its own deterministic
        // randomness.
        const Buffer track = compose(Plans[i], 0x4D555349ULL * std::uint64_t(i + 1));
        // Track numbers in the tag and the file name are 1-based, matching BuiltInMusicTitles
        // entry i.
        files.push_back({"sfx/music/music" + std::to_string(i + 1) + ".mp3",
                         encodeMp3(track, BuiltInMusicTitles[std::size_t(i)], i + 1)});
    }
    return files;
}

} // namespace velmora::assets::sound
