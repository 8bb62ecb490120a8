#pragma once
// A kill card: the attacking car on the left and the destroyed car on the right, each in its team's colour,
// with a crown on the player's own car.
#include <string>

#include "engine/ui/Image.h"
#include "race_view/hud/Content_Notification.h"

class Content_Notification_Kill : public Content_Notification {
public:
    engine::Handle<engine::ui::Image> leftCarImage, leftCarBackground, leftCarLine, leftCrown;
    engine::Handle<engine::ui::Image> rightCarImage, rightCarBackground, rightCarLine, rightCrown;
    engine::Color playerTeamColor{0, 1, 0, 1};
    engine::Color enemyTeamColor{1, 0, 0, 1};
    bool leftCrownEnabled = false, rightCrownEnabled = false;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize() override;
    void Show(bool leftTeam, const std::string& leftCar, bool leftIsYou, bool rightTeam,
              const std::string& rightCar, bool rightIsYou);
    engine::Color Return_Color(bool player) const { return player ? playerTeamColor : enemyTeamColor; }

private:
    struct Side {
        engine::Handle<engine::ui::Image>&car, &background, &line, &crown;
        bool& crownEnabled;
    };
    void Fill(Side side, bool team, const std::string& car, bool isYou);
};
