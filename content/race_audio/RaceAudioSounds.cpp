/*
 * Renders the race's sounds from numbers. Recipe functions mix SoundSynth tones and noise into
 * waves, Done turns a finished wave into 16-bit samples, and Bundles names the results and groups
 * them. Nothing rendered is cached, so a second call to Bundles does all the work again. The name
 * lists feed the clip names, and a place in them also picks noise seeds or, for the grounds, pitch
 * and cutoff, so reordering a list changes how its entries sound.
 */
#include "content/race_audio/RaceAudioSounds.h"

#include <cmath>

#include "content/race_audio/SoundSynth.h"

namespace {
using S = SoundSynth;
using Wave = S::Wave;
constexpr float kPi = 3.14159265f;

// A race plays a dozen of these at once, the player's engine and its four wheels' loops flat (the wheels'
// in step), with the music, the ambience and the effects over them: each clip is made at this share of
// its peak so that the whole mix stays under full scale.
constexpr float kMixHeadroom = 0.4f;

// Levelling comes last because mixes add up freely and may pass full scale before it. A peak of
// 0.8 becomes 0.8 * 0.4 = 0.32, so the loudest sample is stored as about 10485 of 32767.
engine::PcmData Done(Wave w, float peak) {
    S::Normalize(w, peak * kMixHeadroom);
    return S::ToPcm(w);
}

// ---- Engines: a firing rumble of harmonics whose level wobbles at half the firing rate ----

struct EngineVoice {
    float idleHz;
    std::vector<float> harmonics;
    bool electric;
};

// A type that matches no name here, "Default" among them, falls through to the last voice, so a
// new engine type is heard as the default until it gets its own line.
EngineVoice VoiceOf(const std::string& type) {
    if (type == "Electric") return {180, {1, 0.05f, 0.3f}, true};
    if (type == "Muscle") return {38, {1, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f}, false};
    if (type == "Small") return {62, {1, 0.5f, 0.35f, 0.15f}, false};
    if (type == "Sport") return {50, {1, 0.6f, 0.5f, 0.4f, 0.25f}, false};
    return {45, {1, 0.7f, 0.4f, 0.25f, 0.15f}, false};
}

// The wave must be longer than the loop wanted, since MakeLoop takes its cross-fade off the end:
// 1.1 s in gives 1.0 s out. Electric voices skip the noise and the wobble and keep the bare
// harmonics.
Wave EngineLoop(const EngineVoice& v, float hz, float seconds, uint32_t seed) {
    Wave w = S::Harmonics(seconds, [=](float) { return hz; }, v.harmonics);
    if (!v.electric) {
        Wave grit = S::Noise(seconds, seed);
        S::Filter(grit, hz * 6);
        S::Mix(w, grit, 0.25f);
        // The level swings between 0.5 and 1 once every two periods of the tone, so a 45 Hz idle
        // throbs 22.5 times a second.
        S::Shape(w, [=](float t) { return 0.75f + 0.25f * std::sin(2 * kPi * hz * 0.5f * t); });
    }
    S::MakeLoop(w, 0.1f);
    return w;
}

Wave EngineStart(const EngineVoice& v, uint32_t seed) {
    const float top = v.idleHz * 1.8f;
    // The pitch climbs from 0.4 to 1.8 times idle in 0.6 s, then sinks to idle exactly at the
    // clip's end, where the idle loop can take over. With a 45 Hz idle it goes 18, 81, 45 Hz.
    Wave w = S::Harmonics(1.4f, [=](float t) { return v.idleHz * 0.4f + (top - v.idleHz * 0.4f) * std::min(t / 0.6f, 1.0f) - (t > 0.6f ? (t - 0.6f) * (top - v.idleHz) / 0.8f : 0); }, v.harmonics);
    Wave crank = S::Noise(0.5f, seed);
    S::Filter(crank, 900);
    S::Shape(crank, [](float t) { return 0.5f + 0.5f * std::sin(2 * kPi * 12 * t); });
    S::Mix(w, crank, v.electric ? 0.1f : 0.6f);
    // The fade starts at 1.1 s and has 0.3 s to run, which leaves exp(-0.3 / 0.12), about 8% of
    // the level, at the last sample.
    S::Shape(w, [](float t) { return S::Attack(t, 0.05f) * (t > 1.1f ? S::Decay(t - 1.1f, 0.12f) : 1); });
    return w;
}

// The loops sit at fixed multiples of idle, for the default voice 45, 72, 108 and 153 Hz. Five
// consecutive seeds are used from the one given, so callers must space their seeds by at least
// five to keep the noises different.
std::vector<RaceAudioSounds::Clip> EngineClips(const std::string& type, uint32_t seed) {
    const EngineVoice v = VoiceOf(type);
    return {
        {type + "_engine_start", Done(EngineStart(v, seed), 0.8f)},
        {type + "_idle", Done(EngineLoop(v, v.idleHz, 1.1f, seed + 1), 0.6f)},
        {type + "_low_on", Done(EngineLoop(v, v.idleHz * 1.6f, 1.1f, seed + 2), 0.7f)},
        {type + "_med_on", Done(EngineLoop(v, v.idleHz * 2.4f, 1.1f, seed + 3), 0.7f)},
        {type + "_high_on", Done(EngineLoop(v, v.idleHz * 3.4f, 1.1f, seed + 4), 0.7f)},
    };
}

// ---- Car body, nitro and wind ----

Wave Burst(float seconds, uint32_t seed, float cutoff, float tau) {
    Wave w = S::Noise(seconds, seed);
    S::Filter(w, cutoff);
    // The 4 ms attack lets the burst rise from zero instead of starting on a random sample, which
    // would click.
    S::Shape(w, [=](float t) { return S::Attack(t, 0.004f) * S::Decay(t, tau); });
    return w;
}

// The pitch drops evenly to 60% of `hz` by the end. The noise is faded twice, in Burst and again
// in the last Shape, so it dies twice as fast as the tone and is heard mostly as the hit's onset.
Wave Thud(float hz, float seconds, uint32_t seed) {
    Wave w = S::Harmonics(seconds, [=](float t) { return hz * (1 - 0.4f * t / seconds); }, {1, 0.3f});
    S::Mix(w, Burst(seconds, seed, 600, seconds / 4), 0.6f);
    S::Shape(w, [=](float t) { return S::Decay(t, seconds / 4); });
    return w;
}

// A `highCut` or `wobbleHz` of zero skips that step. The wobble moves the level between 0.4 and 1,
// and goes in before MakeLoop so that the cross-fade also covers its jump at the seam.
Wave NoiseLoop(float seconds, uint32_t seed, float cutoff, float highCut, float wobbleHz) {
    Wave w = S::Noise(seconds, seed);
    S::Filter(w, cutoff);
    if (highCut > 0) S::Filter(w, highCut, true);
    if (wobbleHz > 0) S::Shape(w, [=](float t) { return 0.7f + 0.3f * std::sin(2 * kPi * wobbleHz * t); });
    S::MakeLoop(w, 0.1f);
    return w;
}

Wave Whoosh(float seconds, uint32_t seed, float fromHz, float toHz) {
    Wave w = S::Noise(seconds, seed);
    S::Filter(w, toHz);
    Wave tone = S::Harmonics(seconds, [=](float t) { return fromHz + (toHz - fromHz) * t / seconds; }, {1, 0.3f});
    S::Mix(w, tone, 0.3f);
    S::Shape(w, [=](float t) { return S::Attack(t, seconds * 0.3f) * S::Decay(t - seconds * 0.5f, seconds * 0.3f); });
    return w;
}

Wave Squeal(float hz, float seconds, uint32_t seed) {
    Wave w = S::Harmonics(seconds, [=](float t) { return hz * (1 + 0.03f * std::sin(2 * kPi * 5 * t)); }, {1, 0.2f, 0.1f});
    Wave hiss = S::Noise(seconds, seed);
    S::Filter(hiss, 3000, true);
    S::Mix(w, hiss, 0.4f);
    // Of 1.1 s the loop keeps 1.0 s, which holds five whole turns of the 5 Hz vibrato, so the
    // pitch swing also meets itself at the seam.
    S::MakeLoop(w, 0.1f);
    return w;
}

std::vector<RaceAudioSounds::Clip> GeneralClips() {
    std::vector<RaceAudioSounds::Clip> c;
    for (int i = 1; i <= 4; ++i) {
        const uint32_t s = 100 + i;
        // The variants differ by noise seed and pitch: the four gear changes start at 105, 120,
        // 135 and 150 Hz.
        Wave clunk = Thud(90 + 15 * i, 0.12f, s);
        S::Mix(clunk, Burst(0.03f, s + 10, 4000, 0.008f), 0.8f);
        c.push_back({"GearChange_" + std::to_string(i), Done(clunk, 0.7f)});
        Wave crash = Burst(0.7f, s + 20, 1800 + 400 * i, 0.18f);
        S::Mix(crash, Thud(60 + 10 * i, 0.4f, s + 30), 0.8f);
        c.push_back({"Crash_" + std::to_string(i), Done(crash, 0.9f)});
        c.push_back({"Bump_" + std::to_string(i), Done(Thud(70 + 12 * i, 0.2f, s + 40), 0.8f)});
        Wave pop = Burst(0.12f, s + 50, 2500, 0.02f);
        S::Mix(pop, Thud(120 + 20 * i, 0.08f, s + 60), 0.7f);
        c.push_back({"ExhaustFire_" + std::to_string(i), Done(pop, 0.8f)});
    }
    Wave boom = Burst(1.6f, 160, 700, 0.4f);
    S::Mix(boom, Thud(40, 1.0f, 161), 1.0f);
    c.push_back({"Explosion", Done(boom, 0.95f)});
    // One second at 880 Hz is a whole number of cycles, so the end meets the start without a
    // cross-fade.
    c.push_back({"Reverse", Done(S::Harmonics(1.0f, [](float) { return 880.0f; }, {1, 0.1f}), 0.4f)});
    c.push_back({"Brakes", Done(NoiseLoop(1.2f, 170, 5000, 1500, 0), 0.4f)});
    c.push_back({"Nitro_Loop", Done(NoiseLoop(1.2f, 180, 2200, 200, 9), 0.7f)});
    c.push_back({"Nitro_Start", Done(Whoosh(0.7f, 190, 200, 2400), 0.8f)});
    Wave heavy = Thud(55, 0.6f, 200);
    S::Mix(heavy, Whoosh(0.6f, 201, 300, 1500), 0.7f);
    c.push_back({"Nitro_Heavy", Done(heavy, 0.9f)});
    c.push_back({"Scrape", Done(NoiseLoop(1.1f, 210, 3500, 400, 23), 0.7f)});
    c.push_back({"Draft", Done(NoiseLoop(1.5f, 220, 1200, 100, 0.7f), 0.5f)});
    c.push_back({"HighSpeed", Done(NoiseLoop(1.5f, 230, 2500, 300, 1.3f), 0.5f)});
    c.push_back({"Bump", Done(Thud(80, 0.18f, 240), 0.8f)});
    const auto& grounds = RaceAudioSounds::GroundTypes();
    for (size_t g = 0; g < grounds.size(); ++g) {
        const uint32_t s = 300 + static_cast<uint32_t>(g) * 10;
        // The ground's place in the list sets its sound: the rolling noise opens up from 180 Hz
        // for Asphalt to 540 Hz for Snow, while the skid falls from 950 to 470 Hz. The skid pitch
        // would drop below zero from a ninth ground on.
        c.push_back({grounds[g] + "_Base", Done(NoiseLoop(1.3f, s, 180 + 90 * g, 30, 0), 0.6f)});
        c.push_back({grounds[g] + "_Skid", Done(Squeal(950 - 120 * g, 1.1f, s + 1), 0.6f)});
    }
    return c;
}

// ---- Interface, music and the world ----

Wave Chime(const std::vector<float>& notes, float step, float tail) {
    Wave w;
    for (size_t i = 0; i < notes.size(); ++i) {
        const float hz = notes[i];
        Wave n = S::Harmonics(step + tail, [=](float) { return hz; }, {1, 0.3f, 0.1f});
        S::Shape(n, [=](float t) { return S::Attack(t, 0.005f) * S::Decay(t, tail / 2); });
        // Mix lengthens the wave as notes are added, so they overlap and ring on. Four notes with
        // step 0.08 and tail 0.4 start at 0, 0.08, 0.16 and 0.24 s and end at 0.72 s.
        S::Mix(w, n, 1, S::Frames(step * i));
    }
    return w;
}

float Note(int semitonesFromA) {
    // Twelve semitones double the frequency: 0 gives 220 Hz, 12 gives 440 Hz and -24 gives 55 Hz.
    return 220.0f * std::pow(2.0f, semitonesFromA / 12.0f);
}

// Eight bars of bass and arpeggio over a four-chord loop; each piece shifts key and pace.
Wave Music(int n) {
    // Pieces 1, 2 and 3 get keys 0, 5 and -2 and beats of 0.23, 0.21 and 0.19 s. The beat must
    // stay positive, which holds up to n = 12.
    const int key = (n * 5) % 12 - 5;
    const float beat = 0.25f - 0.02f * n;
    const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}};
    Wave w;
    int at = 0;
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = chords[bar % 4];
        Wave bass = S::Harmonics(beat * 8, [=](float) { return Note(key + chord[0] - 24); }, {1, 0.5f, 0.25f});
        // The fmod restarts the decay every two beats, so one long tone is heard as four plucks a
        // bar.
        S::Shape(bass, [=](float t) { return S::Decay(std::fmod(t, beat * 2), beat * 1.5f); });
        S::Mix(w, bass, 0.6f, at);
        for (int i = 0; i < 8; ++i) {
            // The eight steps take chord tones 0, 1, 2, 0 and then 1, 2, 0, 1 an octave higher.
            const float hz = Note(key + chord[i % 3] + (i >= 4 ? 12 : 0));
            Wave tone = S::Harmonics(beat, [=](float) { return hz; }, {1, 0.4f, 0.2f, 0.1f});
            S::Shape(tone, [=](float t) { return S::Attack(t, 0.005f) * S::Decay(t, beat / 2); });
            S::Mix(w, tone, 0.35f, at + S::Frames(beat * i));
        }
        Wave hat = S::Noise(beat * 8, 500 + bar);
        S::Filter(hat, 6000, true);
        S::Shape(hat, [=](float t) { return S::Decay(std::fmod(t, beat), 0.02f); });
        S::Mix(w, hat, 0.15f, at);
        at += S::Frames(beat * 8);
    }
    // Rounding of the note offsets can leave a few frames past the last bar; cutting at the bar
    // count keeps the length exact.
    w.resize(at);
    return w;
}

Wave Ambience(const std::string& world, uint32_t seed) {
    Wave w = NoiseLoop(4.0f, seed, world == "desert" || world == "snowy" ? 500 : 900, 60,
                       world == "coast" || world == "tropical" ? 0.15f : 0.4f);
    if (world == "city") S::Mix(w, S::Harmonics(4.0f, [](float) { return 110.0f; }, {1, 0.5f}), 0.1f);
    if (world == "tropical")
        for (int i = 0; i < 6; ++i) S::Mix(w, Chime({2400.0f + 300 * i, 2900.0f}, 0.06f, 0.08f), 0.15f, S::Frames(0.6f * i + 0.2f));
    return w;
}
}  // namespace

const std::vector<std::string>& RaceAudioSounds::EngineTypes() {
    static const std::vector<std::string> types = {"Default", "Electric", "Muscle", "Small", "Sport"};
    return types;
}

const std::vector<std::string>& RaceAudioSounds::GroundTypes() {
    static const std::vector<std::string> grounds = {"Asphalt", "Dirt", "Grass", "Sand", "Snow"};
    return grounds;
}

// Matched to GroundTypes by index, so both lists must change together: Asphalt 0.35, Dirt 0.6 and
// so on.
const std::vector<float>& RaceAudioSounds::GroundVolumes() {
    static const std::vector<float> volumes = {0.35f, 0.6f, 0.5f, 0.6f, 0.5f};
    return volumes;
}

const std::vector<std::string>& RaceAudioSounds::Worlds() {
    static const std::vector<std::string> worlds = {"city", "coast", "desert", "snowy", "tropical"};
    return worlds;
}

// These names repeat the clip names of the "audio - race" bundle in Bundles, and a new piece has
// to be added in both places.
const std::vector<std::string>& RaceAudioSounds::RaceInterfacePieces() {
    static const std::vector<std::string> pieces = {"Pause", "Close Finish", "End Finish", "Glass Crack", "Victory"};
    return pieces;
}

std::vector<RaceAudioSounds::Bundle> RaceAudioSounds::Bundles() {
    std::vector<Bundle> bundles;
    bundles.push_back({"audio - car - general", GeneralClips()});
    uint32_t seed = 1000;
    // The seed is raised before it is passed, so the engines get 1010, 1020 and onward, clear of
    // the five seeds each one uses.
    for (const std::string& type : EngineTypes()) bundles.push_back({"audio - engine - " + type, EngineClips(type, seed += 10)});
    Wave glass = Burst(0.6f, 700, 7000, 0.12f);
    // The high-pass runs before the chime is mixed in, so it thins the noise alone and leaves the
    // notes untouched.
    S::Filter(glass, 1500, true);
    S::Mix(glass, Chime({3100, 4200, 5300}, 0.02f, 0.3f), 0.5f);
    bundles.push_back({"audio - race",
                       {{"Pause", Done(Chime({Note(3), Note(-2)}, 0.09f, 0.25f), 0.6f)},
                        {"Close Finish", Done(Chime({Note(0), Note(4), Note(7), Note(12)}, 0.08f, 0.4f), 0.7f)},
                        {"End Finish", Done(Chime({Note(7), Note(12), Note(16), Note(19), Note(24)}, 0.11f, 0.6f), 0.7f)},
                        {"Glass Crack", Done(glass, 0.8f)},
                        {"Victory", Done(Chime({Note(0), Note(4), Note(7), Note(12), Note(16)}, 0.14f, 0.8f), 0.7f)}}});
    for (int n = 1; n <= kMusicPieces; ++n) bundles.push_back({MusicBundle(n), {{MusicClip(n), Done(Music(n), 0.7f)}}});
    Wave impact = Thud(140, 0.3f, 800);
    S::Mix(impact, Burst(0.25f, 801, 2500, 0.05f), 0.7f);
    bundles.push_back({"audio - world", {{"Impact_", Done(impact, 0.8f)}}});
    Bundle ambience{kAmbienceBundle, {}};
    seed = 900;
    for (const std::string& world : Worlds()) ambience.clips.push_back({AmbienceClip(world), Done(Ambience(world, ++seed), 0.4f)});
    bundles.push_back(std::move(ambience));
    return bundles;
}
