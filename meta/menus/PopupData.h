#pragma once
// One message of the popup: its three texts, looked up in the current language when the message is made,
// the two button actions (either may be empty) and whether it offers a rewarded video.

#include <functional>
#include <string>
#include <string_view>

class PopupData {
public:
    std::string title;
    std::string body;
    std::string okText;
    std::function<void()> onOkCall;
    std::function<void()> onCancelCall;
    bool hasVideoReward = false;

    PopupData(std::string_view titleKey, std::string_view bodyKey, std::string_view okKey,
              std::function<void()> onOkCall = {}, std::function<void()> onCancelCall = {},
              bool hasVideoReward = false);
};
