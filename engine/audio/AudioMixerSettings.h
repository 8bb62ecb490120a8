#pragma once
// The authored shape of a mixer, as content describes it: its group tree with their effects, and the
// parameters it exposes to the game by name.

#include <string>

#include "engine/core/Fields.h"

namespace engine {

struct AudioMixerGroupSettings {
    std::string name;
    // Name of the parent group; empty hangs the group under "Master".
    std::string parent;
    float volume = 0;  // dB
    // Low-pass and high-pass effects of the group: corner frequency (0: no such effect) and the effect's
    // level in dB (0 fully applied, -80 bypassed).
    float lowpassCutoff = 0;
    float lowpassLevel = -80;
    float highpassCutoff = 0;
    float highpassLevel = -80;
    float reverbLevel = -80;

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("parent", parent);
        v("volume", volume);
        v("lowpassCutoff", lowpassCutoff);
        v("lowpassLevel", lowpassLevel);
        v("highpassCutoff", highpassCutoff);
        v("highpassLevel", highpassLevel);
        v("reverbLevel", reverbLevel);
    }
};

struct AudioMixerParameterSettings {
    std::string name;
    std::string group;
    // What the parameter drives on its group: "Volume", "Lowpass", "Highpass" or "Reverb" (levels in dB).
    std::string target = "Volume";

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("group", group);
        v("target", target);
    }
};

struct AudioMixerSettings {
    std::string name = "AudioMixer";
    List<AudioMixerGroupSettings> groups;
    List<AudioMixerParameterSettings> exposedParameters;

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("groups", groups);
        v("exposedParameters", exposedParameters);
    }
};

}  // namespace engine
