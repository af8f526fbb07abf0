/*
 * Turns the JSON text of a sound into a `Patch`, holding its numbers to fixed ranges. `Parse`
 * hands the document to `ReadPatch`, which reads the loop length and the default step before the
 * voices, because `ReadNotes` needs both to lay out a voice's notes. A bad value ends in `Refuse`,
 * whose `AssetError` passes through all readers up to `Parse`, where the file's name is put in
 * front. Fields that no reader asks for are ignored.
 */
#include "engine/audio/patch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/assets.h"

namespace drav {
namespace {

using Json = nlohmann::json;

constexpr float LONGEST_SECONDS = 120;
constexpr float HIGHEST_HZ = 15000;

[[noreturn]] void Refuse(std::string_view field, std::string_view why) {
    throw AssetError(fmt::format("field \"{}\" {}", field, why));
}

float InRange(const Json& value, const char* field, float least, float most) {
    // The type is tested first: for a text, `get` would throw the JSON library's own error, which
    // `Parse` does not catch.
    if (!value.is_number() || value.get<float>() < least || value.get<float>() > most) {
        Refuse(field, fmt::format("must be a number from {} to {}", least, most));
    }
    return value.get<float>();
}

float Number(const Json& json, const char* field, float fallback, float least, float most) {
    // The key is tested first, since `[]` on a const JSON object must not be given an absent key.
    // The fallback itself is not held to the range.
    return json.contains(field) ? InRange(json[field], field, least, most) : fallback;
}

/// Reads a pair of numbers; a single number stands for both.
template <class T>
T Pair(const Json& json, const char* field, float least, float most) {
    // Two zeros leave a filter switched off and a wobble without depth.
    if (!json.contains(field)) return {};
    const Json& value = json[field];
    // An array of any other size goes to `InRange` whole and is refused there, as it is no number.
    const bool pair = value.is_array() && value.size() == 2;
    return {InRange(pair ? value[0] : value, field, least, most), InRange(pair ? value[1] : value, field, least, most)};
}

Patch::Wave ReadWave(const Json& json) {
    using enum Patch::Wave;
    const std::map<Json, Patch::Wave> waves{{"sine", Sine}, {"triangle", Triangle}, {"square", Square},
                                            {"saw", Saw},   {"bell", Bell},         {"noise", Noise}};
    // A missing wave is looked up as JSON null, which matches no key, so the field is mandatory.
    const auto found = waves.find(json.value("wave", Json()));
    if (found == waves.end()) Refuse("wave", "names no known wave");
    return found->second;
}

/// "A4" is 440 Hz; "#" and "b" raise and lower a note.
float Frequency(const std::string& name) {
    // A letter's place in this text is its distance from C in semitones, with spaces for the
    // raised notes: E is 4, A is 9. An empty name searches for "?", which is not found.
    const size_t letter = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
    const int shift = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == std::string_view::npos || name.size() != (shift ? 3 : 2) || name.back() < '0' || name.back() > '8') {
        Refuse("notes", fmt::format("holds \"{}\", which is no note", name));
    }
    // Counts semitones from A4. "Bb3" gives 11 - 1 - 9 - 12 = -11, so 440 * 2^(-11/12), about 233
    // Hz.
    const int fromA4 = static_cast<int>(letter) + shift - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

std::vector<std::string> ReadSteps(const Json& notes) {
    std::vector<std::string> steps;
    // Iterating over a JSON text visits the text itself once, so a single text and a list take the
    // same path.
    for (const Json& line : notes) {
        if (!line.is_string()) Refuse("notes", "must be text or a list of texts");
        std::istringstream words(line.get<std::string>());
        for (std::string word; words >> word;) {
            if (word != "|") steps.push_back(word);
        }
    }
    return steps;
}

std::vector<Patch::Note> ReadNotes(const Json& json, float defaultStep, float loop) {
    const float at = Number(json, "at", 0, 0, LONGEST_SECONDS);
    const float hz = Number(json, "hz", 440, 1, HIGHEST_HZ);
    const float step = Number(json, "step", defaultStep, 0.005f, LONGEST_SECONDS);
    const float length = Number(json, "length", step, 0.005f, LONGEST_SECONDS);
    if (!json.contains("notes")) return {{at, length, hz}};

    const std::vector<std::string> steps = ReadSteps(json["notes"]);
    if (steps.empty()) Refuse("notes", "is empty");
    // A loop repeats the steps until it is full: 2 s at a step of 0.125 s makes 16, so 4 words are
    // played four times, while 5 words are refused.
    const size_t count = loop > 0 ? static_cast<size_t>(std::lround(loop / step)) : steps.size();
    if (count % steps.size() != 0) Refuse("notes", "does not fill the loop evenly");

    std::vector<Patch::Note> notes;
    // Index of the first note of the latest step, so that "-" lengthens a whole chord. With a step
    // and length of 0.1 s, "A3+C4 - . -" gives two notes of 0.2 s; the last "-" holds nothing,
    // because "." moved the index to the end.
    size_t sounding = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string& word = steps[i % steps.size()];
        if (word == "-") {
            for (size_t held = sounding; held < notes.size(); ++held) notes[held].length += step;
            continue;
        }
        sounding = notes.size();
        if (word == ".") continue;
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) {
            notes.push_back({at + step * static_cast<float>(i), length, name == "x" ? hz : Frequency(name)});
        }
    }
    return notes;
}

Patch::Voice ReadVoice(const Json& json, float step, float loop) {
    if (!json.is_object()) Refuse("voices", "must hold objects");
    Patch::Voice voice;
    voice.wave = ReadWave(json);
    voice.gain = Number(json, "gain", voice.gain, 0, 100);
    // Attack and release must stay above 0, as `RenderNote` divides by both.
    voice.attack = Number(json, "attack", voice.attack, 0.001f, LONGEST_SECONDS);
    voice.decay = Number(json, "decay", voice.decay, 0, 1000);
    voice.release = Number(json, "release", voice.release, 0.001f, LONGEST_SECONDS);
    voice.slide = Number(json, "slide", voice.slide, 0.01f, 100);
    voice.lowpass = Pair<Patch::Sweep>(json, "lowpass", 1, HIGHEST_HZ);
    voice.highpass = Pair<Patch::Sweep>(json, "highpass", 1, HIGHEST_HZ);
    voice.vibrato = Pair<Patch::Wobble>(json, "vibrato", 0, 1000);
    voice.tremolo = Pair<Patch::Wobble>(json, "tremolo", 0, 1000);
    voice.notes = ReadNotes(json, step, loop);
    return voice;
}

Patch ReadPatch(const Json& json) {
    if (!json.is_object()) throw AssetError("is not a JSON object");
    Patch patch;
    patch.peak = Number(json, "peak", patch.peak, 0, 1);
    // Leaving the field out gives 0, a sound that ends; a written 0 is refused, being under the
    // least length.
    patch.loop = Number(json, "loop", 0, 0.05f, LONGEST_SECONDS);
    patch.echoDelay = Number(json, "echo", 0, 0, 2);
    patch.echoGain = Number(json, "echoGain", 0.3f, 0, 1);
    const float step = Number(json, "step", 0.1f, 0.005f, LONGEST_SECONDS);
    if (!json.contains("voices") || json["voices"].empty()) Refuse("voices", "is missing");
    for (const Json& voice : json["voices"]) patch.voices.push_back(ReadVoice(voice, step, patch.loop));
    return patch;
}

}  // namespace

Patch Patch::Parse(std::string_view text, std::string_view file) {
    try {
        // With exceptions off, malformed text yields a discarded value, which `ReadPatch` refuses
        // as not being an object.
        return ReadPatch(Json::parse(text, nullptr, false));
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}: {}", file, error.what()));
    }
}

float Patch::Length() const {
    // Echoes of a loop wrap round into its start, so they add no time. Otherwise a last note
    // ending at 0.5 s with an echo of 0.2 s gives 0.5 + 3 * 0.2 = 1.1 s.
    if (loop > 0) return loop;
    float end = 0;
    for (const Voice& voice : voices) {
        for (const Note& note : voice.notes) end = std::max(end, note.start + note.length);
    }
    return end + echoDelay * ECHOES;
}

}  // namespace drav
