#pragma once
// One linear volume for one exposed mixer parameter, as the options and the race audio hand them over.

#include <string>

class AudioMixerVolume {
public:
    std::string mixerName;
    float volume = 0;

    AudioMixerVolume() = default;
    AudioMixerVolume(std::string _mixerName, float _volume)
        : mixerName(std::move(_mixerName)), volume(_volume) {}
};
