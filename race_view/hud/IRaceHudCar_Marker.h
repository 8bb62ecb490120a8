#pragma once
// What the HUD manager asks of the markers over the cars beyond what the race asks: which one is the
// player's, whether the element icon shows, and the tutorial's release of every marker. The markers come
// with their own module; until then the manager's list holds none of these.
class IRaceHudCar_Marker {
public:
    virtual ~IRaceHudCar_Marker() = default;

    virtual void Set_User(bool isPlayer) = 0;
    virtual void ShowVisualElement(bool showElementUI) = 0;
    // Lets every marker of a tutorial race show.
    virtual void TutorialShow() = 0;
};
