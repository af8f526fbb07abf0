/*
 * Renders a `Patch` to 16-bit samples. `Synthesise` has each voice's notes rendered one by one,
 * adds them into a single float mix, lays the echoes over it, and only then scales the whole to
 * the patch's peak, so gains up to that point matter only relative to each other. In a loop,
 * whatever runs past the end is added at the start, which keeps the seam unheard.
 */
#include "engine/audio/synthesiser.h"

#include <map>
#include <random>

#include "engine/math/math.h"

namespace drav {
namespace {

using Samples = std::vector<float>;

constexpr float SAMPLE_SECONDS = 1.0f / SAMPLE_RATE;
/// Sweeps and wobbles are worked out once for this many samples.
constexpr size_t BLOCK = 16;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

float Sine(float turns) {
    return std::sin(2 * PI * turns);
}

/// Rounds off the jump at phase 0 of a saw or square, which would otherwise alias into a whistle.
float EdgeCorrection(float phase, float stride) {
    // The correction climbs from -1 to 0 in the stride after the jump, and from 0 to 1 in the
    // stride before it. As `Saw` subtracts it, both sides meet at 0: phase 0 gives 0 - 1 + 1.
    if (phase < stride) return -(1 - phase / stride) * (1 - phase / stride);
    if (phase > 1 - stride) return (1 + (phase - 1) / stride) * (1 + (phase - 1) / stride);
    return 0;
}

class Oscillator {
public:
    explicit Oscillator(Patch::Wave wave) : _wave(wave) {}

    /// `stride` is in cycles per sample.
    float Next(float stride) {
        const float sample = Shape(stride);
        _phase += stride;
        // Keeps the phase within one cycle, as `EdgeCorrection` expects, even for the negative
        // stride that a vibrato depth above 1 can cause.
        _phase -= std::floor(_phase);
        return sample;
    }

private:
    float Shape(float stride) {
        // The factor for one sample: a bell's overtones fall to 1/e in about 1/14 s. `Shape` must
        // therefore run exactly once a sample.
        constexpr float OVERTONE_RING = 1 - 14 * SAMPLE_SECONDS;
        switch (_wave) {
            case Patch::Wave::Sine: return Sine(_phase);
            case Patch::Wave::Triangle: return 1 - 4 * std::abs(_phase - 0.5f);
            case Patch::Wave::Saw: return Saw(_phase, stride);
            // Two saws half a cycle apart differ by a constant, with both jumps smoothed: phase
            // 0.25 gives -0.5 - 0.5 = -1, and phase 0.75 gives 1.
            case Patch::Wave::Square: return Saw(_phase, stride) - Saw(_phase + (_phase < 0.5f ? 0.5f : -0.5f), stride);
            case Patch::Wave::Bell:
                _overtones *= OVERTONE_RING;
                return Sine(_phase) + _overtones * (0.5f * Sine(2 * _phase) + 0.3f * Sine(4 * _phase));
            case Patch::Wave::Noise: return 2 * static_cast<float>(_noise()) / static_cast<float>(_noise.max()) - 1;
        }
        return 0;
    }

    static float Saw(float phase, float stride) { return 2 * phase - 1 - EdgeCorrection(phase, stride); }

    Patch::Wave _wave;
    float _phase = 0;
    float _overtones = 1;
    // Starts from the default seed, so a patch gives the same samples each time.
    std::minstd_rand _noise;
};

/// Two one-pole low-passes in a row.
class Filter {
public:
    void Tune(Patch::Sweep sweep, float progress) {
        // The rate then stays 0 and `Low` returns 0: `High` passes the sample unchanged, but a
        // low-pass would silence it, so `RenderNote` skips that one.
        if (sweep.from <= 0) return;
        // Glides by equal ratios: from 400 to 1600 Hz, the middle is 800 Hz.
        const float hz = sweep.from * std::pow(sweep.to / sweep.from, progress);
        _rate = 1 - std::exp(-2 * PI * hz * SAMPLE_SECONDS);
    }

    float Low(float sample) {
        _first += _rate * (sample - _first);
        _second += _rate * (_first - _second);
        return _second;
    }

    float High(float sample) { return sample - Low(sample); }

private:
    float _rate = 0;
    float _first = 0;
    float _second = 0;
};

Samples RenderNote(const Patch::Voice& voice, const Patch::Note& note) {
    Samples samples(SampleCount(note.length));
    Oscillator oscillator(voice.wave);
    Filter lowpass, highpass;
    const float fall = std::exp(-voice.decay * SAMPLE_SECONDS);
    float level = voice.gain;
    float stride = 0;
    float tremolo = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * SAMPLE_SECONDS;
        // Sample 0 enters this branch too, so the stride and filters are set before their first
        // use.
        if (i % BLOCK == 0) {
            const float progress = time / note.length;
            const float vibrato = 1 + voice.vibrato.depth * Sine(voice.vibrato.hz * time);
            stride = note.hz * std::pow(voice.slide, progress) * vibrato * SAMPLE_SECONDS;
            tremolo = 1 - voice.tremolo.depth * (0.5f + 0.5f * Sine(voice.tremolo.hz * time));
            lowpass.Tune(voice.lowpass, progress);
            highpass.Tune(voice.highpass, progress);
        }
        float sample = highpass.High(oscillator.Next(stride));
        if (voice.lowpass.from > 0) sample = lowpass.Low(sample);
        // The release lies inside the note: with a length of 0.1 s and a release of 0.03 s, the
        // level is halved at 0.085 s.
        const float edges = Clamp01(time / voice.attack) * Clamp01((note.length - time) / voice.release);
        samples[i] = sample * level * edges * tremolo;
        level *= fall;
    }
    return samples;
}

void MixInto(Samples& mix, const Samples& sound, size_t start, float gain, bool wrap) {
    // A loop read by `Parse` lasts at least 0.05 s, so the divisor is not 0.
    size_t at = wrap ? start % mix.size() : start;
    for (const float sample : sound) {
        if (at >= mix.size()) {
            if (!wrap) return;
            at = 0;
        }
        mix[at++] += sample * gain;
    }
}

}  // namespace

std::vector<int16_t> Synthesise(const Patch& patch) {
    const bool loops = patch.loop > 0;
    Samples mix(SampleCount(patch.Length()));
    for (const Patch::Voice& voice : patch.voices) {
        // A tune plays the same few notes again and again.
        std::map<std::pair<float, float>, Samples> rendered;
        for (const Patch::Note& note : voice.notes) {
            // Pitch and length suffice as key because the map serves a single voice.
            Samples& samples = rendered[{note.hz, note.length}];
            if (samples.empty()) samples = RenderNote(voice, note);
            MixInto(mix, samples, SampleCount(note.start), 1, loops);
        }
    }
    if (patch.echoDelay > 0) {
        // The copy keeps echoes from being echoed again, and `mix` from being read while it is
        // written. An `echoGain` of 0.3 gives 0.3, 0.09 and 0.027.
        const Samples dry = mix;
        float gain = 1;
        for (size_t echo = 1; echo <= Patch::ECHOES; ++echo) {
            gain *= patch.echoGain;
            MixInto(mix, dry, SampleCount(patch.echoDelay) * echo, gain, loops);
        }
    }

    // The small floor avoids a division by 0 when the mix is silent, as with nothing but rests.
    float loudest = 1e-6f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // A peak of at most 1 keeps the results within 16 bits; 0.3 puts the loudest sample near 9830.
    const float scale = patch.peak * INT16_MAX / loudest;
    std::vector<int16_t> result(mix.size());
    std::ranges::transform(mix, result.begin(), [scale](float sample) { return static_cast<int16_t>(sample * scale); });
    return result;
}

}  // namespace drav
