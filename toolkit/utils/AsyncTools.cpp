#include "toolkit/utils/AsyncTools.h"

#include "engine/core/Application.h"

int AsyncTools::Return_DelayMilliseconds(int target) {
    if (target == -1) return 0;
    // 1 + 1 / target in integer arithmetic, with 1 for a target of 0.
    return target == 0 ? 1 : 1 + 1 / target;
}

engine::Task<void> AsyncTools::WaitToNextFrame() {
    int ms = Return_DelayMilliseconds(engine::Application::targetFrameRate());
    co_await engine::Delay(ms);
}
