/*
 * Gives consent types and states their text names, and reaches the analytics back end through one
 * slot that the local one fills on first use.
 */
#include "engine/sdk/Analytics.h"

#include "engine/sdk/BackendSlot.h"
#include "engine/sdk/LocalAnalytics.h"

namespace engine::sdk {
const char* ToString(ConsentType type) {
    switch (type) {
        case ConsentType::AnalyticsStorage:
            return "analytics_storage";
        case ConsentType::AdStorage:
            return "ad_storage";
        case ConsentType::AdUserData:
            return "ad_user_data";
        case ConsentType::AdPersonalization:
            return "ad_personalization";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return "";
}

const char* ToString(ConsentStatus status) {
    return status == ConsentStatus::Granted ? "granted" : "denied";
}

Analytics& Analytics::instance() {
    return BackendSlot<Analytics, LocalAnalytics>::Get();
}

void Analytics::SetInstance(std::unique_ptr<Analytics> backend) {
    BackendSlot<Analytics, LocalAnalytics>::Set(std::move(backend));
}

}  // namespace engine::sdk
