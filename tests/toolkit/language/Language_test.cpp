/*
 * Loads tables of translated texts from JSON, XML, ready-made maps and plain files, and looks
 * texts up by code. The current language and its table are static, so every test begins and ends
 * with a reset, and a listener counts the announced changes. Many tests load a good table first
 * and then a bad one to see what survives. The two formats differ there: a JSON table is taken
 * over whole or not at all, while an XML table keeps the entries read before a duplicate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/serial/XmlDocument.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"

using testing_support::LogCapture;
using Files = std::vector<std::string>;

namespace {

class LanguageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Language_System::Reset();
        // Order matters: the position in this list is the language's index, and the first entry is
        // the fallback for names that are not listed.
        config.allLanguages = {"English", "Spanish", "German", "Italian", "French"};
        config.textFileType = TextFileType::JSON;
        Language_Config::instance = &config;
        DebugLog_System::Set_EditorRules(true);  // warnings pass the log filter
        // The listener refers to this fixture's counter, which tests use to tell a completed
        // language change from a failed one.
        Language_System::onLanguageChangeAction.Add([this] { ++changes; });
    }
    void TearDown() override {
        Language_System::Reset();
        Language_Config::instance = nullptr;
        DebugLog_System::Set_EditorRules(false);
        EngineTest::TearDown();
    }
    Language_Config config;
    int changes = 0;
};

TEST_F(LanguageTest, LooksUpCodesWithTheEmptyAndMissingRules) {
    LogCapture log;
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode(""), "");
    EXPECT_TRUE(log.lines().empty());
    // With no table loaded the code itself comes back, so a caller still has something to show,
    // and the log says why.
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("level"), "level");
    EXPECT_TRUE(log.Contains("The Hashtable is empty so there are no texts to get."));
    ASSERT_TRUE(Language_System::Set_Language("Spanish",
                                              Files{R"({"strings":{"level":"Nivel","coins":"Monedas"}})"}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Language_System::Return_CurrentLanguage(), "Spanish");
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("level"), "Nivel");
    log.Clear();
    // The same fallback applies to a code missing from a loaded table, but the message names the
    // code.
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("nope"), "nope");
    EXPECT_TRUE(log.Contains("The text code *nope* doesn't exist for this language."));
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    log.Clear();
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode(""), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LanguageTest, UnconfiguredLanguageFallsBackToTheFirst) {
    config.allLanguages = {"English", "Spanish"};
    // "Klingon" is not configured, so the texts are loaded under "English", the first in the list.
    // The load still counts as successful.
    ASSERT_TRUE(Language_System::Set_Language("Klingon", Files{R"({"strings":{"a":"b"}})"}));
    EXPECT_EQ(Language_System::currentLanguage, "English");
    EXPECT_FALSE(Language_System::Return_DoesLanguageExist("english")) << "names compare exactly";
}

TEST_F(LanguageTest, FailedJsonLoadsChangeNothing) {
    // A good table goes in first, so each failed load has something it could damage.
    ASSERT_TRUE(Language_System::Set_Language("German", Files{R"({"strings":{"level":"Stufe"}})"}));
    const std::vector<Files> bad = {
        {R"({"strings":{"a":"1"}})", R"({"strings":{"a":"2"}})"},  // the same code twice
        {"not json"},
        {R"({"other":{}})"},
        {R"({"strings":{"a":5}})"},
    };
    for (auto& files : bad) {
        EXPECT_FALSE(Language_System::Set_Language("French", files));
        EXPECT_EQ(Language_System::currentLanguage, "German");
        EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("level"), "Stufe");
    }
    // The single change belongs to the German table; the four failures announced nothing.
    EXPECT_EQ(changes, 1);
}

TEST_F(LanguageTest, XmlTablesMergeDocumentsAndStopAtADuplicate) {
    config.textFileType = TextFileType::XML;
    // The second document has no strings element and is accepted without adding anything. Comments
    // are skipped, and text inside nested elements is joined, so "Gara " and "1" become "Gara 1".
    ASSERT_TRUE(Language_System::Set_Language(
        "Italian",
        Files{
            R"(<root><strings><s name="level">Livello</s><!-- x --><t name="race">Gara <b>1</b></t><e>nameless</e></strings></root>)",
            R"(<other><nothing/></other>)"}));
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("level"), "Livello");
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("race"), "Gara 1");
    EXPECT_EQ(Language_System::strings->at(""), "nameless");
    EXPECT_EQ(changes, 1);
    // The first "a" is stored, the second stops the reading, and "c" is never reached, which
    // leaves one entry. By then the language is already French, yet no change is announced.
    EXPECT_FALSE(Language_System::Set_Language(
        "French", Files{R"(<r><strings><s name="a">A</s><s name="a">B</s><s name="c">C</s></strings></r>)"}));
    EXPECT_EQ(Language_System::currentLanguage, "French");
    EXPECT_EQ(Language_System::strings->size(), 1u) << "partial table";
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Language_System::Set_Language("French", Files{"<not xml"}));
}

TEST_F(LanguageTest, TablesNestedWithoutEndAreRefusedWithALogLine) {
    struct Case {
        TextFileType type;
        std::string text;
    } cases[] = {
        // The file found starts with one byte that chose the table's form for the fuzzer; the XML follows.
        {TextFileType::XML, testing_support::ReadHostileInput("05_language_xml_deep_nesting.bin").substr(1)},
        {TextFileType::JSON, R"({"strings": {"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}}"},
    };
    // Passing a finished map needs no parser, so this table can be set whichever file type is
    // configured.
    ASSERT_TRUE(Language_System::Set_Language("English", std::map<std::string, std::string>{{"kept", "Kept"}}));
    for (auto& c : cases) {
        config.textFileType = c.type;
        LogCapture log;
        EXPECT_FALSE(Language_System::Set_Language("French", Files{c.text}));
        // The XML and JSON readers word their refusal differently, so either phrase is accepted.
        EXPECT_TRUE(log.Contains("nest deeper") || log.Contains("nests deeper")) << static_cast<int>(c.type);
        EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("kept"), "Kept") << "the table in use stays";
    }
}

TEST_F(LanguageTest, MaxIndexCountsConsecutiveCodes) {
    EXPECT_EQ(Language_System::Return_MaxIndex("End_VictoryQuote"), 0);
    Language_System::Set_Language(
        "English",
        Files{R"({"strings":{"End_VictoryQuote1":"a","End_VictoryQuote2":"b","End_VictoryQuote4":"d"}})"});
    // Counting starts at 1 and stops at the first gap. Codes 1 and 2 exist and 3 does not, so the
    // answer is 2 and the entry numbered 4 is not counted.
    EXPECT_EQ(Language_System::Return_MaxIndex("End_VictoryQuote"), 2);
    EXPECT_EQ(Language_System::Return_MaxIndex("End_DefeatQuote"), 0);
}

TEST_F(LanguageTest, DisplayNamesFollowTheTable) {
    // The rows have to exist before Initialize, which fills in the names for the rows it finds.
    config.languageNames.resize(5);
    config.Initialize();
    struct Case {
        const char *language, *in, *name;
    };
    // Read each case as the language, the language its name is wanted in, and the result. An
    // unknown name counts as index 0 on either side, so "Klingon" in French gives "Anglais", the
    // word for English.
    const Case cases[] = {
        {"German", "Spanish", "Alemán"},  {"French", "Italian", "Francese"},
        {"Klingon", "French", "Anglais"}, {"Spanish", "Klingon", "Spanish"},
        {"French", "French", "Français"},
    };
    for (auto& c : cases) EXPECT_EQ(Language_System::Return_LanguageName(c.language, c.in), c.name);
    Language_Config shortConfig;
    shortConfig.languageNames.resize(2);
    shortConfig.Initialize();
    EXPECT_EQ(shortConfig.languageNames[1].languageNames[1], "Español");
    EXPECT_EQ(shortConfig.Return_LanguageName("French", "English"), "English") << "unnamed counts as 0";
    // The row is the language the name is written in and the column the language being named.
    // Cutting the English row to one entry leaves no column 1 for Spanish, and the result is then
    // empty.
    shortConfig.languageNames[0].languageNames.resize(1);
    EXPECT_EQ(shortConfig.Return_LanguageName("Spanish", "English"), "") << "shorter than the position";
    EXPECT_EQ(config.Return_LanguageIndex("Italian"), 3);
    EXPECT_EQ(config.Return_LanguageIndex("Klingon"), 0);
}

TEST_F(LanguageTest, FindsPlainFilesOfALanguage) {
    config.recoverType = RecoverType::StreamingAssets;
    std::string dir = testing_support::MakeScratchDir("plain");
    engine::Application::SetStreamingAssetsPath(dir);
    std::filesystem::create_directories(dir + "/Languages/Spanish");
    std::ofstream(dir + "/Languages/Spanish/a.json") << R"({"strings":{"level":"Nivel"}})";
    // Its content is not JSON, so the load below would fail if this file were read along with the
    // table.
    std::ofstream(dir + "/Languages/Spanish/a.json.meta") << "ignored";
    // Called without texts, Set_Language finds the files itself in the folder named after the
    // language.
    ASSERT_TRUE(Language_System::Set_Language("Spanish"));
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("level"), "Nivel");
    // The path leads to a folder that does exist, so the empty result shows that a name climbing
    // out of its place is refused, not merely not found.
    EXPECT_TRUE(Language_System::Return_TextAssets("../Languages").empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
