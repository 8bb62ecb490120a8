#pragma once
// What the local consent back end answers where no one can answer its form (headless runs): whether the
// form is required, the player's answer, the consent bits that answer gives, and errors on demand.

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

namespace engine::sdk {

struct ConsentScriptError {
    // 0: no error.
    int32_t code = 0;
    std::string message;
    void Fields(FieldVisitor& v) {
        v("code", code);
        v("message", message);
    }
};

struct ConsentScript {
    // Whether the form must be shown while no answer is stored.
    bool formRequired = true;
    // "accept" or "decline".
    std::string answer = "accept";
    // The bits stored for each answer.
    std::string acceptBits = "1111111111";
    std::string declineBits = "0000000000";
    ConsentScriptError updateError;
    ConsentScriptError formError;
    ConsentScriptError privacyFormError;

    void Fields(FieldVisitor& v) {
        v("formRequired", formRequired);
        v("answer", answer);
        v("acceptBits", acceptBits);
        v("declineBits", declineBits);
        v("updateError", updateError);
        v("formError", formError);
        v("privacyFormError", privacyFormError);
    }
};

}  // namespace engine::sdk
