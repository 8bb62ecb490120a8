#pragma once
// The developer console of the boot scene: while enabled, the log lines of the game show in a debug text
// area over the interface, the latest last. Kept only on a developer's device.

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::ui {
class DebugTextArea;
}

class DevConsole : public engine::Component {
public:
    static constexpr size_t kMaxLines = 40;

    engine::Handle<engine::ui::DebugTextArea> area;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Add(engine::LogLevel level, std::string_view text);

    std::deque<std::string> lines_;
    engine::Log::Sink previous_;
    bool listening_ = false;
};
