/*
 * Synthesises the meta game's clips and packs them as PCM under the names the audio configuration
 * refers to. Small builders shape harmonics and noise with envelopes, and Bundle runs them with
 * fixed notes, lengths and noise seeds, then brings each result to its own peak. The name lists
 * and the bundle are written separately, so a name added to a list needs a clip of exactly that
 * name in the bundle.
 */
#include "content/meta_audio/MetaAudioSounds.h"

#include <cmath>

#include "content/race_audio/SoundSynth.h"

namespace {
using S = SoundSynth;
using Wave = S::Wave;
constexpr float kPi = 3.14159265f;

// Equal temperament, semitones from A 440.
float Note(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

// Normalising comes last, so the mixing gains inside a builder set only the balance between its
// parts, while `peak` sets the level of the finished clip.
engine::PcmData Done(Wave w, float peak) {
    S::Normalize(w, peak);
    return S::ToPcm(w);
}

// A plucked, bell-like note: bright harmonics that die away.
Wave Pluck(float hz, float seconds, float tau) {
    Wave w = S::Harmonics(seconds, [=](float) { return hz; }, {1, 0.45f, 0.25f, 0.12f});
    // The 4 ms attack keeps the note from starting with an abrupt jump; `tau` sets how fast it
    // dies away, independently of the length `seconds`.
    S::Shape(w, [=](float t) { return S::Attack(t, 0.004f) * S::Decay(t, tau); });
    return w;
}

// Notes one after the other, `step` seconds apart, each ringing for `ring`.
Wave Arpeggio(const std::vector<int>& notes, float step, float ring, float tau) {
    Wave w;
    // Notes overlap whenever `ring` is longer than `step`. For "Reward" they start at 0, 0.07,
    // 0.14 and 0.21 s and ring for 0.5 s, so the last one ends at 0.71 s.
    for (size_t i = 0; i < notes.size(); ++i)
        S::Mix(w, Pluck(Note(notes[i]), ring, tau), 1, S::Frames(step * static_cast<float>(i)));
    return w;
}

Wave Click(float hz, float seconds) {
    // The pitch falls by 30% over the click, from 1320 Hz to 924 Hz for "Click", and the fade
    // scales with the length, so a longer click also dies more slowly.
    Wave w = S::Harmonics(seconds, [=](float t) { return hz * (1 - 0.3f * t / seconds); }, {1, 0.2f});
    S::Shape(w, [=](float t) { return S::Decay(t, seconds / 4); });
    // A 10 ms burst of noise gives the tone its hard edge; the fixed seed makes it the same burst
    // for every click.
    Wave tick = S::Noise(0.01f, 7);
    S::Filter(tick, 3000, true);
    S::Mix(w, tick, 0.3f);
    return w;
}

// A noise sweep with a tone under it, for doors, gusts and transformations.
Wave Sweep(float seconds, uint32_t seed, float fromHz, float toHz, float cutoff) {
    Wave w = S::Noise(seconds, seed);
    S::Filter(w, cutoff);
    // The tone glides in a straight line and may go either way: "TierUp - Enter" climbs from 180
    // to 520 Hz, passing 350 Hz halfway, while the door falls from 90 to 60 Hz.
    Wave tone = S::Harmonics(seconds, [=](float t) { return fromHz + (toHz - fromHz) * t / seconds; }, {1, 0.3f, 0.1f});
    S::Mix(w, tone, 0.6f);
    // The decay's clock starts where the attack ends, 30% into the sound: at 0.27 s for the 0.9 s
    // door.
    S::Shape(w, [=](float t) { return S::Attack(t, seconds * 0.3f) * S::Decay(t - seconds * 0.3f, seconds * 0.3f); });
    return w;
}

// The menu loop: four bars of a calm chord progression with a bass, a pad and a little melody; its end
// cross-fades into its start.
Wave MenuMusic() {
    // A beat of 0.5 s makes a bar of 2 s. The eight bars below play the four chords twice and fill
    // 16 s before the loop is closed; at two notes a bar, the sixteen melody notes are each used
    // once.
    constexpr float kBeat = 0.5f;
    const int chords[4][3] = {{-9, -5, -2}, {-4, 0, 3}, {-7, -4, 0}, {-2, 2, 5}};
    const int melody[16] = {3, 5, 7, 5, 3, 0, 3, -2, 0, 3, 5, 8, 7, 5, 2, 5};
    Wave w;
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = chords[bar % 4];
        const int at = S::Frames(kBeat * 4 * static_cast<float>(bar));
        // The bass plays the chord's first note two octaves down: -9 becomes -33 semitones, about
        // 65 Hz.
        Wave bass = S::Harmonics(kBeat * 4, [=](float) { return Note(chord[0] - 24); }, {1, 0.4f, 0.15f});
        // The remainder restarts the decay every two beats, so one bar-long wave sounds like two
        // bass notes, at 0 and 1 s.
        S::Shape(bass, [=](float t) { return S::Decay(std::fmod(t, kBeat * 2), kBeat * 1.2f); });
        S::Mix(w, bass, 0.5f, at);
        for (int v = 0; v < 3; ++v) {
            // A slight vibrato, 0.2% either way four times a second, keeps the held chord from
            // sounding static.
            Wave pad = S::Harmonics(kBeat * 4, [=](float t) { return Note(chord[v]) * (1 + 0.002f * std::sin(2 * kPi * 4 * t)); },
                                    {1, 0.2f});
            S::Shape(pad, [=](float t) { return S::Attack(t, 0.3f) * (1 - 0.3f * t / (kBeat * 4)); });
            S::Mix(w, pad, 0.12f, at);
        }
        for (int i = 0; i < 2; ++i) {
            const int n = melody[(bar * 2 + i) % 16];
            S::Mix(w, Pluck(Note(n + 12), kBeat * 2, 0.5f), 0.25f, at + S::Frames(kBeat * 2 * static_cast<float>(i)));
        }
    }
    // Has to follow all the mixing: a part added later would not be in the cross-fade and would
    // break off at the seam.
    S::MakeLoop(w, 0.5f);
    return w;
}
}  // namespace

const std::vector<std::string>& MetaAudioSounds::MetaPieces() {
    // Filled once, on the first call, and kept for the rest of the program, so callers may hold on
    // to the returned reference.
    static const std::vector<std::string> pieces = [] {
        std::vector<std::string> p;
        for (int level = 1; level <= kUpgradeLevels; ++level) p.push_back("Upgrade - Lv" + std::to_string(level));
        for (const char* name : {"TierUp - Enter", "TierUp - Complete", "Get Star", "Star", "Creation - OpenDoor",
                                 "Creation - Waste", "Unit - Evolve"})
            p.push_back(name);
        for (int stars = 1; stars <= kCreationStars; ++stars) p.push_back("Creation - Engine - " + std::to_string(stars));
        return p;
    }();
    return pieces;
}

const std::vector<std::string>& MetaAudioSounds::MenuClips() {
    static const std::vector<std::string> clips = {"Click", "Back", "Reward"};
    return clips;
}

RaceAudioSounds::Bundle MetaAudioSounds::Bundle() {
    RaceAudioSounds::Bundle b{kBundle, {}};
    auto add = [&](const std::string& name, Wave w, float peak) { b.clips.push_back({name, Done(std::move(w), peak)}); };
    add("Click", Click(1320, 0.05f), 0.7f);
    // Half the pitch of "Click", so going back sounds an octave lower.
    add("Back", Click(660, 0.07f), 0.7f);
    add("Reward", Arpeggio({3, 7, 10, 15}, 0.07f, 0.5f, 0.18f), 0.8f);
    add(kMenuMusicClip, MenuMusic(), 0.6f);
    // Each upgrade level rings one step higher.
    for (int level = 1; level <= kUpgradeLevels; ++level)
        add("Upgrade - Lv" + std::to_string(level), Arpeggio({level * 2, level * 2 + 7}, 0.06f, 0.35f, 0.12f), 0.8f);
    add("TierUp - Enter", Sweep(0.7f, 31, 180, 520, 1800), 0.7f);
    add("TierUp - Complete", Arpeggio({0, 4, 7, 12, 16, 19}, 0.08f, 0.9f, 0.3f), 0.8f);
    add("Get Star", Arpeggio({12, 19, 24}, 0.05f, 0.6f, 0.2f), 0.8f);
    add("Star", Arpeggio({15, 22}, 0.05f, 0.5f, 0.15f), 0.8f);
    add("Creation - OpenDoor", Sweep(0.9f, 41, 90, 60, 900), 0.7f);
    add("Creation - Waste", Sweep(0.5f, 43, 300, 120, 2500), 0.6f);
    add("Unit - Evolve", Sweep(1.2f, 47, 220, 880, 2200), 0.7f);
    for (int stars = 1; stars <= kCreationStars; ++stars) {
        // More stars give a higher engine: the pitch starts at 72 Hz for one star and 144 Hz for
        // seven, and rises by 48% over the 0.8 s.
        Wave rev = S::Harmonics(0.8f, [=](float t) { return (60.0f + 12.0f * stars) * (1 + 0.6f * t); }, {1, 0.6f, 0.4f, 0.2f});
        S::Shape(rev, [](float t) { return S::Attack(t, 0.1f) * S::Decay(t - 0.3f, 0.35f); });
        add("Creation - Engine - " + std::to_string(stars), std::move(rev), 0.7f);
    }
    return b;
}
