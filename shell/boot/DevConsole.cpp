/*
 * Puts itself in the place of the log's sink while enabled, passes each line on to the sink it
 * replaced, and keeps the latest lines for a text area.
 */
#include "shell/boot/DevConsole.h"

#include <cstdio>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/DebugTextArea.h"

ENGINE_REGISTER(engine::Component, DevConsole)

void DevConsole::OnEnable() {
    // A second takeover would save this console's own sink as the previous one, and Add would then
    // call itself without end.
    if (listening_) return;
    listening_ = true;
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) { Add(level, text); });
}

void DevConsole::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    engine::Log::SetSink(previous_);
    previous_ = {};
}

void DevConsole::Add(engine::LogLevel level, std::string_view text) {
    // The lines still reach whoever read them before the console opened.
    if (previous_)
        previous_(level, text);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    const char* tag = level == engine::LogLevel::Error ? "[error] " : level == engine::LogLevel::Warning ? "[warning] " : "";
    lines_.push_back(tag + std::string(text));
    while (lines_.size() > kMaxLines) lines_.pop_front();
    // Without an area the lines are still collected, so an area set later shows them with the next
    // line logged.
    if (!area) return;
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    area->text = std::move(all);
}
