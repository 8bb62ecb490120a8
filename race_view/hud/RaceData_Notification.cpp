/*
 * Uses the cards as a ring: each kill takes the next slot, pushes the listed cards down and puts
 * its own card on top. The active list holds raw pointers into the pool and decides which cards
 * Step advances. A card leaves the list through its end event, which Initialize connects, so that
 * must run before the first kill.
 */
#include "race_view/hud/RaceData_Notification.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "race_view/hud/Content_Notification_Kill.h"

ENGINE_REGISTER_AS(engine::Component, RaceData_Notification, "RaceData_Notification")

void RaceData_Notification::Fields(engine::FieldVisitor& v) {
    v("notifications", notifications);
    v("spacing", spacing);
}

// Without this the cards would keep a handler that points at a destroyed feed.
void RaceData_Notification::OnDestroy() { Bind(false); }

void RaceData_Notification::Bind(bool on) {
    for (auto& card : notifications)
        if (card) card->onEndAction.Connect(on, {this, &RaceData_Notification::Destroy_Notification});
}

void RaceData_Notification::Initialize() {
    if (notifications.empty()) return;
    activeNotifications.reserve(8);
    for (auto& card : notifications) {
        if (!card) continue;
        card->Initialize();
        // Bound once per card, whatever the number of races the feed sees.
        card->onEndAction.Connect(false, {this, &RaceData_Notification::Destroy_Notification});
        card->onEndAction.Connect(true, {this, &RaceData_Notification::Destroy_Notification});
    }
}

void RaceData_Notification::Step() {
    // Over a copy: a card that ends leaves the list meanwhile.
    const std::vector<Content_Notification*> cards = activeNotifications;
    // The lookup skips a card that an earlier card's step has just removed from the list.
    for (Content_Notification* card : cards)
        if (std::find(activeNotifications.begin(), activeNotifications.end(), card) != activeNotifications.end())
            card->Step();
}

void RaceData_Notification::Create_Notification_Kill(bool leftTeam, const std::string& leftCar, bool leftIsYou,
                                                     bool rightTeam, const std::string& rightCar,
                                                     bool rightIsYou) {
    if (notifications.empty()) return;
    // Brings the index back into range in case the list has changed size since the last call.
    notificationsPoolIndex %= static_cast<int>(notifications.size());
    Content_Notification* card = notifications[notificationsPoolIndex].get();
    // Advances before the null check, so an empty slot costs one notification but cannot block the
    // ring.
    notificationsPoolIndex = (notificationsPoolIndex + 1) % static_cast<int>(notifications.size());
    if (!card) return;
    Return_Create_Notification(card);
    // Null for a card of another kind, which is then still placed on top but gets no kill details.
    content = dynamic_cast<Content_Notification_Kill*>(card);
    if (content) content->Show(leftTeam, leftCar, leftIsYou, rightTeam, rightCar, rightIsYou);
}

Content_Notification* RaceData_Notification::Return_Create_Notification(Content_Notification* card) {
    // A card taken again while still on screen moves to the top: it is listed once, not twice.
    std::erase(activeNotifications, card);
    // Runs before the new card is listed, so it shifts the older cards and not the new one.
    MoveDown();
    card->Show();
    card->PlaceAt(0, -card->Height() / 2);
    card->transform()->SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
    card->transform()->SetLocalScale({1, 1, 1});
    activeNotifications.push_back(card);
    return card;
}

void RaceData_Notification::MoveDown() {
    // A card 80 high with the default spacing of 10 moves down by 90.
    for (Content_Notification* card : activeNotifications) card->MoveBy(0, -(card->Height() + spacing));
}

void RaceData_Notification::Destroy_Notification(Content_Notification* card) {
    auto at = std::find(activeNotifications.begin(), activeNotifications.end(), card);
    // A card that is not listed is left alone, so a repeated end event does not hide it again.
    if (at == activeNotifications.end()) return;
    activeNotifications.erase(at);
    card->Hide();
}
