#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drav {

/// The description of one sound, an effect or a tune, from which its samples are synthesised.
/// assets/sounds/README.md explains the file it is read from. Times are in seconds, frequencies in hertz.
struct Patch {
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

    /// A value that glides, at an even musical rate, from the start of a note to its end.
    struct Sweep {
        float from = 0;
        float to = 0;
    };

    struct Wobble {
        float hz = 0;
        float depth = 0;
    };

    struct Note {
        float start = 0;
        float length = 0;
        float hz = 0;
    };

    struct Voice {
        Wave wave = Wave::Sine;
        float gain = 1;
        float attack = 0.005f;
        /// The level falls to 1/e in 1/`decay` seconds.
        float decay = 0;
        float release = 0.03f;
        /// A note's last frequency over its first.
        float slide = 1;
        /// 0 switches a filter off.
        Sweep lowpass, highpass;
        Wobble vibrato, tremolo;
        std::vector<Note> notes;
    };

    /// The level, 0..1, of the loudest sample.
    float peak = 0.3f;
    /// The length of a seamless loop; 0 for a sound that ends.
    float loop = 0;
    float echoDelay = 0;
    float echoGain = 0;
    std::vector<Voice> voices;

    /// Throws `AssetError` naming `file` and the field at fault.
    static Patch Parse(std::string_view text, std::string_view file);

    /// Includes the echoes.
    float Length() const;

    static constexpr int ECHOES = 3;
};

}  // namespace drav
