/*
 * Loads a language's text files into one shared table and answers lookups from it. A load by name
 * settles the language, reads its folder, parses the texts in the configured form and ends in one
 * of the two overloads that fill `strings`. Those set the language and the table before they
 * invoke the change event, so a subscriber that looks up a text gets the new one. The name passes
 * through `Configured` at each stage, which changes nothing after the first, as a settled name
 * maps to itself.
 */
#include "toolkit/language/Language_System.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/bundles/BundleName.h"
#include "engine/core/Application.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/serial/XmlDocument.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_Config.h"

namespace {

void Warn(const std::string& text) {
    DebugLog_System::DebugLog("Language", text, DebugLog_System::DebugLogType::Warning);
}

// Gives the contents of the folder's regular files, leaving out paths that contain ".meta". A
// folder that cannot be opened gives an empty list through `ec` instead of an exception.
std::vector<std::string> ReadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && e.path().string().find(".meta") == std::string::npos)
            paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());  // the same order on every file system
    std::vector<std::string> texts;
    for (auto& p : paths) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        texts.push_back(s.str());
    }
    return texts;
}

}  // namespace

std::string Language_System::Return_StringFromXmlWithCode(std::string_view _code) {
    if (_code.empty()) return {};
    std::string code(_code);
    // A table never loaded and a table loaded without entries are treated alike, and tested first
    // because the lookup below dereferences `strings`.
    if (!strings || strings->empty()) {
        Warn("The Hashtable is empty so there are no texts to get.");
        return code;
    }
    auto it = strings->find(code);
    if (it != strings->end()) return it->second;
    Warn("The text code *" + code + "* doesn't exist for this language.");
    return code;
}

bool Language_System::Return_DoesLanguageExist(std::string_view _language) {
    const auto& all = Language_Config::Current().allLanguages;
    return !all.empty() && std::find(all.begin(), all.end(), _language) != all.end();
}

// With the languages "English" and "Spanish", "French" becomes "English" and "Spanish" stays. An
// empty list has no first entry to fall back on, so then the name is kept as given.
std::string Language_System::Configured(std::string language) {
    const auto& all = Language_Config::Current().allLanguages;
    if (Return_DoesLanguageExist(language) || all.empty()) return language;
    return all.front();
}

// Joins the files into one table, all or nothing: a file of the wrong shape, a value that is not a
// string or a code already seen, in the same or an earlier file, refuses the whole set. The result
// is built apart from `strings`, which is why a refused load leaves the current texts in use.
std::optional<std::map<std::string, std::string>> Language_System::MergeJson(
    const std::vector<std::string>& files) {
    std::map<std::string, std::string> merged;
    for (const std::string& text : files) {
        auto j = engine::ParseJson(text, "language file");
        if (!j || !j->is_object() || !j->contains("strings") || !(*j)["strings"].is_object())
            return std::nullopt;
        for (auto& [code, value] : (*j)["strings"].items()) {
            if (!value.is_string() || merged.count(code)) return std::nullopt;
            merged.emplace(code, value.get<std::string>());
        }
    }
    return merged;
}

bool Language_System::Set_Language(std::string _language, const std::vector<std::string>& _files) {
    _language = Configured(std::move(_language));
    switch (Language_Config::Current().textFileType) {
        case TextFileType::JSON: {
            auto merged = MergeJson(_files);
            if (!merged) return false;
            return Set_Language(std::move(_language), *merged);
        }
        case TextFileType::XML: {
            // Every file is parsed before the first one is handed on, so a malformed last file is
            // refused while the old table is still whole.
            std::vector<engine::XmlDocument> docs;
            for (const std::string& text : _files) {
                std::string why;
                auto doc = engine::XmlDocument::Parse(text, &why);
                if (!doc) {
                    engine::Log::Error("Language file refused: " + why);
                    return false;
                }
                docs.push_back(std::move(*doc));
            }
            return Set_Language(std::move(_language), docs);
        }
    }
    return false;
}

bool Language_System::Set_Language(std::string _language) {
    // The name is settled before the files are looked for, so that a language not on offer reads
    // the folder of the fall-back language and not its own.
    _language = Configured(std::move(_language));
    return Set_Language(_language, Return_TextAssets(_language));
}

bool Language_System::Set_Language(std::string _language,
                                   const std::map<std::string, std::string>& _strings) {
    currentLanguage = Configured(std::move(_language));
    // `emplace` on the optional drops the old table and builds a new one, so codes of the previous
    // language do not linger.
    strings.emplace(_strings.begin(), _strings.end());
    onLanguageChangeAction.Invoke();
    return true;
}

bool Language_System::Set_Language(std::string _language,
                                   const std::vector<engine::XmlDocument>& _documents) {
    currentLanguage = Configured(std::move(_language));
    // The old table goes here, before the entries are read. A duplicate code returns ahead of the
    // event, so subscribers hear only of loads that ran to the end.
    strings.emplace();
    for (const engine::XmlDocument& doc : _documents) {
        engine::XmlElement list = doc.Root().Child("strings");
        // A document without a "strings" element adds nothing and is no failure, unlike a JSON
        // file without that key.
        if (!list) continue;
        for (const engine::XmlElement& entry : list.Children()) {
            // An entry without a "name" gets the empty code, so a second such entry counts as a
            // duplicate.
            std::string code = entry.Attribute("name").value_or("");
            if (!strings->emplace(code, entry.InnerText()).second) return false;
        }
    }
    onLanguageChangeAction.Invoke();
    return true;
}

std::vector<std::string> Language_System::Return_TextAssets(std::string_view _language) {
    // The language becomes part of a path: a name that would leave the folder finds nothing.
    if (!engine::BundleName::IsSafe(_language)) return {};
    const std::string base = engine::Application::streamingAssetsPath();
    switch (Language_Config::Current().recoverType) {
        case RecoverType::Resources:
            return ReadFolder(base + "/Resources/Languages/" + std::string(_language));
        case RecoverType::StreamingAssets:
            return ReadFolder(base + "/Languages/" + std::string(_language));
    }
    return {};
}

// With "tip1", "tip2" and "tip4" in the table, the prefix "tip" gives 2: counting stops at the
// first gap.
int Language_System::Return_MaxIndex(std::string_view _prefix) {
    if (!strings) return 0;
    int n = 0;
    while (strings->count(std::string(_prefix) + std::to_string(n + 1))) ++n;
    return n;
}

std::string Language_System::Return_LanguageName(std::string_view _language, std::string_view _inLanguage) {
    return Language_Config::Current().Return_LanguageName(_language, _inLanguage);
}

void Language_System::Reset() {
    currentLanguage.clear();
    strings.reset();
    onLanguageChangeAction.Clear();
    initialized = false;
}
