/*
 * Finds containers by name and builds a configuration from JSON. FromJson first makes the mixer
 * from its inline object, then reads the fields with a resolver that answers mixer and clip
 * references with existing objects. The pool size is brought into range last, after the fields
 * have been read.
 */
#include "toolkit/audio/Audio_Config.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/audio/AudioLookup.h"

namespace {
template <class Box>
Box* BoxByName(std::vector<Box>& boxes, std::string_view name) {
    return audio_lookup::FirstByName(boxes, name, [](const Box& b) { return b.containerName; });
}
}  // namespace

AudioContainer_Music* Audio_Config::Return_MusicBox_ByName(std::string_view _name) {
    return BoxByName(musicContainer, _name);
}
AudioContainer_Sfx* Audio_Config::Return_SfxBox_ByName(std::string_view _name) {
    return BoxByName(sfxContainer, _name);
}
AudioContainer_Voice* Audio_Config::Return_VoiceBox_ByName(std::string_view _name) {
    return BoxByName(voiceContainer, _name);
}

std::unique_ptr<Audio_Config> Audio_Config::FromJson(const engine::Json& j, const ClipResolver& clips) {
    auto config = std::make_unique<Audio_Config>();
    if (!j.is_object()) {
        engine::Log::Error("Audio configuration is not a JSON object");
        return nullptr;
    }
    // A missing mixer, or a value that is not an object, is no error here: no mixer is made, and
    // the resolver below answers mixer references with none.
    if (auto it = j.find("audioMixer"); it != j.end() && it->is_object()) {
        engine::AudioMixerSettings settings;
        if (!engine::FromJson(*it, settings)) {
            engine::Log::Error("Audio configuration: the mixer does not fit");
            return nullptr;
        }
        config->ownedMixer = engine::AudioMixer::FromSettings(settings);
    }
    engine::JsonReadOptions options;
    engine::AudioMixer* mixer = config->ownedMixer.get();
    options.resolveRef = [&](const engine::Json& value, const engine::FieldType& type) -> engine::Object* {
        // Field types are told apart by the address of their descriptor. The handle ends up
        // pointing at the mixer that this same configuration owns.
        if (&type == &engine::FieldTypeOf<engine::Handle<engine::AudioMixer>>()) return mixer;
        if (&type == &engine::FieldTypeOf<engine::Handle<engine::AudioClip>>() && value.is_string() && clips)
            return clips(value.get<std::string>());
        return nullptr;
    };
    if (!engine::FromJson(j, *config, options)) {
        engine::Log::Error("Audio configuration does not fit its fields");
        return nullptr;
    }
    if (config->audioSourcesPool < 0 || config->audioSourcesPool > kMaxPool) {
        engine::Log::Warning("Audio configuration: a pool of " + std::to_string(config->audioSourcesPool) +
                             " sources is out of range, using " + std::to_string(kMaxPool) + " at most");
        // A size out of range is corrected instead of refusing the content: -3 becomes 0 and 200
        // becomes 64.
        config->audioSourcesPool = std::clamp(config->audioSourcesPool, 0, kMaxPool);
    }
    return config;
}
