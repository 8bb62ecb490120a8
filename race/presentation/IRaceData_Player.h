#pragma once
// The HUD's player panel: health and its damage fade, and the nitro bar.
class IRaceData_Player {
public:
    virtual ~IRaceData_Player() = default;

    virtual void Set_PlayerHealth(int current, int max) = 0;
    virtual void Step_FadeHealthFeedback() = 0;
    virtual void OnNitroChange(float value) = 0;
    virtual void OnNitroIncrease(float value, bool heavy) = 0;
    virtual void On_Initialize_Nitro(float capacity, float minimum, float value, bool heavyEnabled,
                                     int adBoosts) = 0;
    virtual void OnNitroActivated(bool on) = 0;
    virtual void OnHeavyNitroActivated(bool on) = 0;
    virtual void OnNitroBoosts(int boosts) = 0;
};
