/*
 * Passes impression records from the mediation to a replaceable handler that is looked up at each
 * event; while none is set, records are dropped.
 */
#include "online/ads/IronSource_System_Impression.h"

#include "engine/sdk/AdMediation.h"

void IronSource_System_Impression::Initialize() {
    if (subscribed_) return;
    subscribed_ = true;
    engine::sdk::AdMediation::instance().onImpressionDataReady.Add(&Impression_DataReady);
}

void IronSource_System_Impression::Impression_DataReady(const engine::sdk::ImpressionData& data) {
    if (onImpressionDataReadyEvent) onImpressionDataReadyEvent(data);
}

void IronSource_System_Impression::Reset() {
    onImpressionDataReadyEvent = nullptr;
    subscribed_ = false;
}
