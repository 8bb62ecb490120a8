#pragma once
// The display names of the languages English, Spanish, German, Italian and French, written in one language.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

class LanguageNames {
public:
    std::string language;
    std::vector<std::string> languageNames;

    void Fields(engine::FieldVisitor& v) {
        v("language", language);
        v("languageNames", languageNames);
    }
};
