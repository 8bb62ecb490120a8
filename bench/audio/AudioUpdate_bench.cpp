// Cost of one frame's audio update in a race-sized scene: the ten pooled interface sources and eight cars
// with seven looping 3D sources each, all through mixer groups, moving every frame. The null device (state
// and clocks only) is the baseline for OpenAL Soft (on its discarding output, so no sound card is needed).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

PcmData Tone(float seconds) {
    PcmData pcm;
    pcm.frequency = 22050;
    pcm.samples.resize(static_cast<size_t>(seconds * pcm.frequency));
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(8000 * std::sin(0.125 * static_cast<double>(i)));
    return pcm;
}

void Update(benchmark::State& state, AudioBackendKind kind) {
    // OpenAL Soft reads this once, at its first use in the process.
    auto conf = std::filesystem::temp_directory_path() / "bench-audio-alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=null\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    Engine::Init();
    if (!AudioDevice::Open(kind)) {
        state.SkipWithError("no such sound device");
        Engine::Shutdown();
        return;
    }
    {
        SceneManager::CreateScene("Race");
        AudioMixer mixer;
        AudioMixerGroup* sfx = mixer.AddGroup("SFX");
        AudioMixerGroup* world = mixer.AddGroup("World", sfx);
        world->lowpassCutoff = 1500;
        mixer.Expose("Lowpass - World", world, AudioMixerTarget::Lowpass);
        mixer.SetFloat("Lowpass - World", -6);
        AudioClip clip("loop", Tone(2));
        std::vector<Transform*> cars;
        for (int i = 0; i < 10; ++i) {
            auto* s = GameObject::Create("pool")->AddComponent<AudioSource>();
            s->outputAudioMixerGroup = sfx;
            s->clip = &clip;
            s->loop = true;
            s->Play();
        }
        for (int c = 0; c < 8; ++c) {
            auto* car = GameObject::Create("car");
            cars.push_back(car->transform());
            for (int k = 0; k < 7; ++k) {
                auto* s = GameObject::Create("source", car->transform())->AddComponent<AudioSource>();
                s->outputAudioMixerGroup = world;
                s->clip = &clip;
                s->loop = true;
                s->spatialBlend = 1;
                s->minDistance = 5;
                s->maxDistance = 50;
                s->Play();
            }
        }
        float z = 0;
        for (auto _ : state) {
            z += 0.5f;
            for (size_t c = 0; c < cars.size(); ++c) cars[c]->SetPosition({c * 2.0f, 0, z + c});
            AudioDevice::Update();
        }
        Engine::Shutdown();
    }
    AudioDevice::Close();
}

void BM_AudioUpdateNull(benchmark::State& s) {
    Update(s, AudioBackendKind::Null);
}
void BM_AudioUpdateOpenAL(benchmark::State& s) {
    Update(s, AudioBackendKind::OpenAL);
}
BENCHMARK(BM_AudioUpdateNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AudioUpdateOpenAL)->Unit(benchmark::kMicrosecond);

}  // namespace
