/*
 * Finds languages by name in the active configuration and pairs two of them into a display name.
 * The rows of `languageNames` and the names inside a row share one order: the index of a
 * language's own row is also the position of its name in a row, so the two orders must change
 * together.
 */
#include "toolkit/language/Language_Config.h"

#include <algorithm>

Language_Config* Language_Config::instance = nullptr;

Language_Config& Language_Config::Current() {
    static Language_Config defaults;
    return instance ? *instance : defaults;
}

int Language_Config::Return_LanguageNameIndex(std::string_view _language) const {
    for (size_t i = 0; i < languageNames.size(); ++i)
        if (languageNames[i].language == _language) return static_cast<int>(i);
    return 0;
}

int Language_Config::Return_LanguageIndex(std::string_view _language) const {
    auto it = std::find(allLanguages.begin(), allLanguages.end(), _language);
    return it == allLanguages.end() ? 0 : static_cast<int>(it - allLanguages.begin());
}

std::string Language_Config::Return_LanguageName(std::string_view _language,
                                                 std::string_view _inLanguage) const {
    size_t entry = static_cast<size_t>(Return_LanguageNameIndex(_inLanguage));
    size_t position = static_cast<size_t>(Return_LanguageNameIndex(_language));
    // "German" in "Spanish" reads row 1, position 2. An unknown language has index 0 and so counts
    // as the first row; this check catches an empty table or a short row.
    if (entry >= languageNames.size() || position >= languageNames[entry].languageNames.size()) return {};
    return languageNames[entry].languageNames[position];
}

void Language_Config::Initialize() {
    static const LanguageNames table[] = {
        {"English", {"English", "Spanish", "German", "Italian", "French"}},
        {"Spanish", {"Inglés", "Español", "Alemán", "Italiano", "Francés"}},
        {"German", {"Englisch", "Spanisch", "Deutsch", "Italienisch", "Französisch"}},
        {"Italian", {"Inglese", "Spagnolo", "Tedesco", "Italiano", "Francese"}},
        {"French", {"Anglais", "Espagnol", "Allemand", "Italien", "Français"}},
    };
    for (size_t i = 0; i < std::size(table) && i < languageNames.size(); ++i) languageNames[i] = table[i];
}
