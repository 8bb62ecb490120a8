/*
 * Fills a notification card with the two cars of a kill and starts it. Initialize records whether
 * each crown is enabled, and Show restarts the inherited timers and calls Fill once per side.
 * Movement and ending are left to the base class's Step.
 */
#include "race_view/hud/Content_Notification_Kill.h"

#include "engine/core/TypeRegistry.h"
#include "race_view/hud/RaceHud_Manager.h"

ENGINE_REGISTER_AS(engine::Component, Content_Notification_Kill, "Content_Notification_Kill")

void Content_Notification_Kill::Fields(engine::FieldVisitor& v) {
    Content_Notification::Fields(v);
    v("leftCarImage", leftCarImage);
    v("leftCarBackground", leftCarBackground);
    v("leftCarLine", leftCarLine);
    v("leftCrown", leftCrown);
    v("rightCarImage", rightCarImage);
    v("rightCarBackground", rightCarBackground);
    v("rightCarLine", rightCarLine);
    v("rightCrown", rightCrown);
    v("playerTeamColor", playerTeamColor);
    v("enemyTeamColor", enemyTeamColor);
}

// Must run before the first Show: the flags start false, so a crown already enabled would
// otherwise stay on beside a car that is not the player's.
void Content_Notification_Kill::Initialize() {
    leftCrownEnabled = leftCrown && leftCrown->enabled();
    rightCrownEnabled = rightCrown && rightCrown->enabled();
}

void Content_Notification_Kill::Show(bool leftTeam, const std::string& leftCar, bool leftIsYou, bool rightTeam,
                                     const std::string& rightCar, bool rightIsYou) {
    Play();
    Fill({leftCarImage, leftCarBackground, leftCarLine, leftCrown, leftCrownEnabled}, leftTeam, leftCar, leftIsYou);
    Fill({rightCarImage, rightCarBackground, rightCarLine, rightCrown, rightCrownEnabled}, rightTeam, rightCar,
         rightIsYou);
}

void Content_Notification_Kill::Fill(Side side, bool team, const std::string& car, bool isYou) {
    const engine::Color colour = Return_Color(team);
    if (side.background) side.background->color = {colour.r, colour.g, colour.b, 0.35f};
    if (side.line) side.line->color = colour;
    if (side.car) {
        RaceHud_Manager* manager = RaceHud_Manager::instance;
        // Without a manager the sprite is set to null, so a reused card does not keep its previous
        // car.
        side.car->SetSprite(manager ? manager->Return_CarSprite(car) : nullptr);
    }
    // Side is passed by value but holds references, so this updates leftCrownEnabled or
    // rightCrownEnabled itself, and the crown is touched when its state changes.
    if (isYou != side.crownEnabled) {
        side.crownEnabled = isYou;
        if (side.crown) side.crown->SetEnabled(isYou);
    }
}
