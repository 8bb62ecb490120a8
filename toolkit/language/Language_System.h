#pragma once
// The texts of the current language: a table from text code to text, loaded from JSON or XML files, looked
// up with a logged fall-back to the code itself; `onLanguageChangeAction` after every completed load.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class XmlDocument;
}

class Language_System {
public:
    // The JSON form of a language file.
    class JSONStrings {
    public:
        std::map<std::string, std::string> strings;
    };

    static inline std::string currentLanguage;
    static inline std::optional<std::unordered_map<std::string, std::string>> strings;
    static inline engine::Event<> onLanguageChangeAction;
    static inline bool initialized = false;

    static std::string Return_StringFromXmlWithCode(std::string_view _code);

    // Loads the table from the files' texts in the configured form; false when the load failed (in the
    // JSON form nothing changed; in the XML form a duplicate code leaves the entries read before it).
    static bool Set_Language(std::string _language, const std::vector<std::string>& _files);
    // Finds the language's files itself, then loads them as above.
    static bool Set_Language(std::string _language);
    static bool Set_Language(std::string _language, const std::vector<engine::XmlDocument>& _documents);
    static bool Set_Language(std::string _language, const std::map<std::string, std::string>& _strings);

    static std::vector<std::string> Return_TextAssets(std::string_view _language);
    static bool Return_DoesLanguageExist(std::string_view _language);
    static const std::string& Return_CurrentLanguage() { return currentLanguage; }
    // How many of prefix + "1", prefix + "2", ... are present in a row; 0 before any load.
    static int Return_MaxIndex(std::string_view _prefix);
    static std::string Return_LanguageName(std::string_view _language, std::string_view _inLanguage);

    // Back to the start-up state: no table, no language, no subscribers.
    static void Reset();

private:
    static std::string Configured(std::string language);
    static std::optional<std::map<std::string, std::string>> MergeJson(const std::vector<std::string>& files);
};
