#pragma once
// The game's mixer: a tree of groups under "Master" and the parameters it exposes by name, set and read in
// dB. Sources playing through a group follow its values from the next audio update on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSettings.h"
#include "engine/core/Object.h"

namespace engine {

class AudioMixer : public Object {
public:
    explicit AudioMixer(std::string name = "AudioMixer");
    ~AudioMixer() override;

    // A mixer built from its authored description; entries that do not fit (unknown parent or group, an
    // unknown target, a repeated parameter) are left out with a log line.
    static std::unique_ptr<AudioMixer> FromSettings(const AudioMixerSettings& settings);

    AudioMixerGroup* master() const { return groups_.front().get(); }
    // A new group under `parent` (the master group when none).
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // Exposes `target` of `group` as a parameter; false when the name is taken or the group is not ours.
    bool Expose(std::string parameter, AudioMixerGroup* group, AudioMixerTarget target);

    // Sets or reads an exposed parameter in dB; false when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    // Groups whose path is `subPath` or ends with "/" + `subPath`, in the order they were made.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        AudioMixerTarget target;
    };
    const Parameter* Find(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
