#pragma once
// The impression part of the mediation facade: hands each impression record to the one handler set.

#include <functional>

namespace engine::sdk {
struct ImpressionData;
}

class IronSource_System_Impression {
public:
    static inline std::function<void(const engine::sdk::ImpressionData&)> onImpressionDataReadyEvent;

    static void Initialize();
    static void Impression_DataReady(const engine::sdk::ImpressionData& data);
    static void Reset();

private:
    static inline bool subscribed_ = false;
};
