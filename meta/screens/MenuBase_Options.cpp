/*
 * Shows or hides the privacy block for a race, rebuilds its layout and opens the consent form on
 * request.
 */
#include "meta/screens/MenuBase_Options.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/screens/ScreenText.h"
#include "online/consent/MetaGoogleMobileAds.h"
#include "shell/menu_options/OptionsPage.h"

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// OptionsPage, which the header only declares; moving them there would break users of the header.
MenuBase_Options::MenuBase_Options() = default;
MenuBase_Options::~MenuBase_Options() = default;

void MenuBase_Options::Fields(engine::FieldVisitor& v) {
    MenuBase::Fields(v);
    v("privacyCanvasGroup", privacyCanvasGroup);
    v("privacyRectTransform", privacyRectTransform);
}

void MenuBase_Options::RaceMode(bool _inRace) {
    if (privacyCanvasGroup) {
        // Hidden in a race but in its place; a hidden button takes no taps either.
        privacyCanvasGroup->alpha = _inRace ? 0.f : 1.f;
        privacyCanvasGroup->interactable = privacyCanvasGroup->blocksRaycasts = !_inRace;
    }
    Rebuild();
}

void MenuBase_Options::Rebuild() { screens::Rebuild(privacyRectTransform); }

void MenuBase_Options::Call_ModifyConsent() { MetaGoogleMobileAds::Show_ConsentForm(); }
