#pragma once
// The languages the game offers (the first is the fall-back), where their files are found, which form
// they have, and the languages' display names in each language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "toolkit/language/LanguageNames.h"

enum class RecoverType { Resources = 0, StreamingAssets = 1 };
enum class TextFileType { XML = 0, JSON = 1 };

class Language_Config {
public:
    RecoverType recoverType = RecoverType::Resources;
    TextFileType textFileType = TextFileType::XML;
    std::vector<std::string> allLanguages{"English", "Spanish"};
    std::vector<LanguageNames> languageNames;

    void Fields(engine::FieldVisitor& v) {
        v("recoverType", recoverType);
        v("textFileType", textFileType);
        v("allLanguages", allLanguages);
        v("languageNames", languageNames);
    }

    // The name of `_language` written in `_inLanguage`: "German" in "Spanish" is "Alemán". Empty when the
    // table has no such position.
    std::string Return_LanguageName(std::string_view _language, std::string_view _inLanguage) const;
    int Return_LanguageNameIndex(std::string_view _language) const;
    int Return_LanguageIndex(std::string_view _language) const;
    // Fills the display names into the first five entries of `languageNames` (it creates none).
    void Initialize();

    // Published at start-up by the game's configuration; borrowed, not owned.
    static Language_Config* instance;
    // `instance`, or a default configuration while none is published.
    static Language_Config& Current();
};
