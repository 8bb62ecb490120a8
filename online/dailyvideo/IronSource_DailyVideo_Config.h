#pragma once
// The daily ladder's numbers: how many rewarded videos it offers in a row, and the period after which it
// may start again.

#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

class IronSource_DailyVideo_Config : public engine::Object {
public:
    static constexpr std::string_view kAssetClass = "IronSource_DailyVideo_Config";
    static inline engine::Handle<IronSource_DailyVideo_Config> instance;

    int32_t dailyVideoRestartTimeStampInSeconds = 28800;
    int32_t dailyVideoTotalVideosToWatch = 5;

    void Fields(engine::FieldVisitor& v) {
        v("dailyVideoRestartTimeStampInSeconds", dailyVideoRestartTimeStampInSeconds);
        v("dailyVideoTotalVideosToWatch", dailyVideoTotalVideosToWatch);
    }
};
