#pragma once
// The HUD's input canvas as the controlled car's nitro reaches it.
class ICanvas_Input {
public:
    virtual ~ICanvas_Input() = default;

    // The nitro button is ready to use.
    virtual void OnNitroGained() = 0;
    // The nitro button is off while nitro burns.
    virtual void OnNitroActivated(bool on) = 0;
};
