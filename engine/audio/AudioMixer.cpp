/*
 * Keeps a tree of groups under "Master" and a table of named parameters, each standing for one
 * setting of one group. FromSettings creates the groups first and then exposes the parameters,
 * which look their groups up by name. SetFloat and GetFloat resolve a name through Find and pass
 * the value to or from the group. The mixer owns the groups through unique_ptr, so their addresses
 * stay valid while the list grows.
 */
#include "engine/audio/AudioMixer.h"

#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::optional<AudioMixerTarget> TargetByName(std::string_view name) {
    if (name == "Volume") return AudioMixerTarget::Volume;
    if (name == "Lowpass") return AudioMixerTarget::Lowpass;
    if (name == "Highpass") return AudioMixerTarget::Highpass;
    if (name == "Reverb") return AudioMixerTarget::Reverb;
    return std::nullopt;
}
}  // namespace

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", this, nullptr));
}

AudioMixer::~AudioMixer() = default;

std::unique_ptr<AudioMixer> AudioMixer::FromSettings(const AudioMixerSettings& s) {
    auto mixer = std::make_unique<AudioMixer>(s.name);
    auto byName = [&](const std::string& name) -> AudioMixerGroup* {
        // With duplicate names the group added first is found.
        for (auto& g : mixer->groups_)
            if (g->name() == name) return g.get();
        return nullptr;
    };
    for (const auto& g : s.groups) {
        AudioMixerGroup* group = nullptr;
        // The constructor already made this group, so its settings are applied to it and its
        // parent entry is ignored.
        if (g.name == "Master") {
            group = mixer->master();
        } else {
            // Only groups created so far can be found, so a parent must be listed before its
            // children; a child listed first is skipped with a warning.
            AudioMixerGroup* parent = g.parent.empty() ? mixer->master() : byName(g.parent);
            if (!parent || g.name.empty()) {
                Log::Warning("Mixer \"" + s.name + "\": group \"" + g.name +
                             "\" needs a name and a known parent");
                continue;
            }
            group = mixer->AddGroup(g.name, parent);
        }
        group->Set(AudioMixerTarget::Volume, g.volume);
        group->Set(AudioMixerTarget::Lowpass, g.lowpassLevel);
        group->Set(AudioMixerTarget::Highpass, g.highpassLevel);
        group->Set(AudioMixerTarget::Reverb, g.reverbLevel);
        group->lowpassCutoff = g.lowpassCutoff;
        group->highpassCutoff = g.highpassCutoff;
    }
    for (const auto& p : s.exposedParameters) {
        auto target = TargetByName(p.target);
        AudioMixerGroup* group = byName(p.group);
        // The order matters: target is dereferenced only once it is known to hold a value. A
        // rejected parameter does not stop the others.
        if (!target || !group || !mixer->Expose(p.name, group, *target))
            Log::Warning("Mixer \"" + s.name + "\": parameter \"" + p.name + "\" left out (group \"" +
                         p.group + "\", target \"" + p.target + "\")");
    }
    return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // A null parent or one from another mixer is replaced by the master group.
    if (!parent || parent->audioMixer() != this) parent = master();
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), this, parent));
    return groups_.back().get();
}

bool AudioMixer::Expose(std::string parameter, AudioMixerGroup* group, AudioMixerTarget target) {
    // Names stay unique and groups non-null, which lets SetFloat and GetFloat use the entry
    // unchecked.
    if (!group || group->audioMixer() != this || parameter.empty() || Find(parameter)) return false;
    parameters_.push_back({std::move(parameter), group, target});
    return true;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const Parameter* p = Find(name);
    if (!p) return false;
    p->group->Set(p->target, value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = Find(name);
    // An unknown name leaves value as the caller set it.
    if (!p) return false;
    value = p->group->Get(p->target);
    return true;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    if (subPath.empty()) return out;
    for (auto& g : groups_) {
        std::string_view path = g->path();
        bool whole = path == subPath;
        // The match must start right after a slash: "Music" finds "Master/Music" but not
        // "Master/BattleMusic". The strict size test keeps the index from going below zero.
        bool tail = path.size() > subPath.size() && path.ends_with(subPath) &&
                    path[path.size() - subPath.size() - 1] == '/';
        if (whole || tail) out.push_back(g.get());
    }
    return out;
}

}  // namespace engine
