/*
 * Resolves the three text keys to finished strings at construction, so a message kept through a
 * language change still shows the old wording.
 */
#include "meta/menus/PopupData.h"

#include <utility>

#include "toolkit/language/Language_System.h"

// Both actions are moved, not copied, into the message.
PopupData::PopupData(std::string_view titleKey, std::string_view bodyKey, std::string_view okKey,
                     std::function<void()> onOkCall, std::function<void()> onCancelCall, bool hasVideoReward)
    : title(Language_System::Return_StringFromXmlWithCode(titleKey)),
      body(Language_System::Return_StringFromXmlWithCode(bodyKey)),
      okText(Language_System::Return_StringFromXmlWithCode(okKey)),
      onOkCall(std::move(onOkCall)),
      onCancelCall(std::move(onCancelCall)),
      hasVideoReward(hasVideoReward) {}
