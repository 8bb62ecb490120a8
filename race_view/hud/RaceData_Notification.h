#pragma once
// The kill feed: cards from a fixed pool placed at the top of the feed, pushing older cards down, each
// listed once while it is on screen.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "race_view/hud/Content_Notification.h"

class Content_Notification_Kill;

class RaceData_Notification : public engine::Component {
public:
    std::vector<engine::Handle<Content_Notification>> notifications;
    int spacing = 10;
    std::vector<Content_Notification*> activeNotifications;
    int notificationsPoolIndex = 0;
    Content_Notification_Kill* content = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Initialize();
    void Step();
    void Create_Notification_Kill(bool leftTeam, const std::string& leftCar, bool leftIsYou, bool rightTeam,
                                  const std::string& rightCar, bool rightIsYou);
    Content_Notification* Return_Create_Notification(Content_Notification* card);
    void MoveDown();
    void Destroy_Notification(Content_Notification* card);

private:
    void Bind(bool on);
};
