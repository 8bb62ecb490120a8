// Labels, dropdowns, groups and objects that follow the language; the fitter and the initial-letter styler.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/ui_language/Dropdown_Controller.h"
#include "toolkit/ui_language/Language_CanvasGroup.h"
#include "toolkit/ui_language/Language_GameObject.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_language/Text_Fitter.h"
#include "toolkit/ui_language/Text_Initial.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Both tables hold the same four codes, so a change of language finds a text for each code used
// here.
const std::map<std::string, std::string> kEnglish = {{"PLAY", "Play"}, {"EASY", "Easy"}, {"HARD", "Hard"}, {"MENU", "Menu"}};
const std::map<std::string, std::string> kSpanish = {{"PLAY", "Jugar"}, {"EASY", "Fácil"}, {"HARD", "Difícil"}, {"MENU", "Menú"}};

// Language_System keeps its language and listeners in static state that outlives a single test, so
// it is reset before and after each one.
class Localised : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Language_System::Reset();
        Language_System::Set_Language("English", kEnglish);
    }
    void TearDown() override {
        UiTest::TearDown();
        Language_System::Reset();
    }
    // An empty code makes a label without a text of its own. The frame at the end lets the
    // controller start, so a label with a code already shows its text on return.
    Text_Controller* Label(const std::string& code, GameObject* parent = nullptr) {
        auto* go = Place(parent ? parent : canvasObject, "label", {0, 0}, {200, 40})->gameObject();
        auto* text = go->AddComponent<Text>();
        go->SetActive(false);  // fields first, then it comes alive
        auto* c = go->AddComponent<Text_Controller>();
        c->text = Handle<Text>(text);
        c->textCode = code;
        go->SetActive(true);
        Engine::RunFrame();
        return c;
    }
};
}  // namespace

TEST_F(Localised, LabelFollowsTheLanguageAndAMenuCodeStaysUnlessItHasItsOwn) {
    Text_Controller* own = Label("PLAY");
    Text_Controller* menu = Label("");
    EXPECT_EQ(own->text->text(), "Play");
    // Both labels now show the English "Menu", set from outside and not through their own
    // textCode.
    menu->UpdateText("MENU");
    own->UpdateText("MENU");
    Language_System::Set_Language("Spanish", kSpanish);
    // Neither label turns into "Menú": the code passed to UpdateText is not looked up again when
    // the language changes, only the label's own textCode is.
    EXPECT_EQ(menu->text->text(), "Menu");  // no code of its own: the menu's text stays
    EXPECT_EQ(own->text->text(), "Jugar");  // its own code replaces the menu's text
}

TEST_F(Localised, SameCodeTwiceTouchesNothing) {
    Text_Controller* c = Label("PLAY");
    int changes = 0;
    // The listener is added after "PLAY" has been applied, so only the changes below are counted.
    c->onTextChangeAction.Add([&] { ++changes; });
    c->UpdateText("EASY");
    c->UpdateText("EASY");
    EXPECT_EQ(changes, 1);
    // The direct edit serves as a marker: if the repeated code rewrote the label, "Easy" would
    // come back.
    c->text->SetText("edited");
    c->UpdateText("EASY");
    EXPECT_EQ(c->text->text(), "edited");
}

TEST_F(Localised, DisabledOrDestroyedLabelsStopListening) {
    Text_Controller* c = Label("PLAY");
    // This count already includes the label, so one fewer means that the label has left.
    size_t before = Language_System::onLanguageChangeAction.Count();
    c->SetEnabled(false);
    EXPECT_EQ(Language_System::onLanguageChangeAction.Count(), before - 1);
    Language_System::Set_Language("Spanish", kSpanish);
    EXPECT_EQ(c->text->text(), "Play");
    c->SetEnabled(true);
    // Enabling catches up with the language that was set in the meantime; no further change is
    // needed.
    EXPECT_EQ(c->text->text(), "Jugar");
    Destroy(c->gameObject());
    Engine::RunFrame();
    EXPECT_EQ(Language_System::onLanguageChangeAction.Count(), before - 1);
    // One more change after the destruction would run into the label if it were still listed.
    Language_System::Set_Language("English", kEnglish);
}

TEST_F(Localised, DropdownRebuildsItsOptionsKeepingTheChoice) {
    auto* go = Place(canvasObject, "dd", {0, 0}, {200, 40})->gameObject();
    auto* dd = go->AddComponent<Dropdown>();
    dd->SetCaptionText(Place(go, "caption", {0, 0}, {200, 40})->gameObject()->AddComponent<Text>());
    auto* c = go->AddComponent<Dropdown_Controller>();
    // The options are given as codes, not texts, so they can be built anew for each language.
    c->Set_Indexes({"EASY", "HARD"});
    dd->SetValue(1);
    int announced = 0;
    // The listener comes after SetValue, so it would hear only an announcement caused by the
    // rebuild.
    dd->onValueChanged.Add([&](int) { ++announced; });
    Language_System::Set_Language("Spanish", kSpanish);
    ASSERT_EQ(dd->options.size(), 2u);
    EXPECT_EQ(dd->options[0].text, "Fácil");
    EXPECT_EQ(dd->value(), 1);
    // The caption is refreshed with the new text of the kept choice: value 1 is "HARD", now
    // "Difícil".
    EXPECT_EQ(dd->captionText()->text(), "Difícil");
    EXPECT_EQ(announced, 0);
}

TEST_F(Localised, GroupAndObjectShowOnlyForTheirLanguageEvenWhileOff) {
    auto* go = Place(canvasObject, "es", {0, 0}, {10, 10})->gameObject();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* lg = go->AddComponent<Language_CanvasGroup>();
    lg->canvasGroup = Handle<CanvasGroup>(group);
    lg->targetLanguage = "Spanish";
    lg->alpha = 0.8f;
    auto* flag = GameObject::Create("flag");
    flag->AddComponent<Language_GameObject>()->targetLanguage = "Spanish";
    Engine::RunFrame();
    // The language is English, so the object has switched itself off. It must go on listening
    // while inactive, or nothing could switch it on again.
    EXPECT_FALSE(flag->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // Unlike a label, the group keeps following the language while its component is disabled.
    lg->SetEnabled(false);
    Language_System::Set_Language("Spanish", kSpanish);
    EXPECT_TRUE(flag->activeSelf());  // switched on again by its language
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);  // followed while disabled
    EXPECT_TRUE(group->interactable);
    Destroy(go);
    Destroy(flag);
    Engine::RunFrame();
    Language_System::Set_Language("English", kEnglish);  // nothing left pointing at them
}

TEST_F(Localised, FitterRebuildsTheParentLayoutWhenTheTextChanges) {
    auto* row = Place(canvasObject, "row", {0, 0}, {400, 40});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With forced expansion the row would stretch the label over its spare width, and the width
    // would no longer match the preferred width of the text.
    group->childForceExpandWidth = false;
    Text_Controller* label = Label("PLAY", row->gameObject());
    auto* fitter = label->gameObject()->AddComponent<Text_Fitter>();
    // The fitter is off while its label is assigned, so that it is switched on with the field in
    // place.
    fitter->SetEnabled(false);
    fitter->text = Handle<Text_Controller>(label);
    fitter->SetEnabled(true);
    label->UpdateText("PLAY");
    float before = label->text->rectTransform()->rect().width;
    Language_System::Set_Language("Spanish", kSpanish);
    EXPECT_NEAR(label->text->rectTransform()->rect().width, label->text->preferredWidth(), 1e-3);
    // "Jugar" is wider than "Play", so a width left over from before the change would fail here.
    EXPECT_GT(label->text->rectTransform()->rect().width, before);
}

TEST_F(Localised, InitialLetterMarkup) {
    Text_Initial styler;
    styler.initialColorHex = "FF0000";
    // The initial is 1.35 times the given size, 40 × 1.35 = 54, and keeps its case; only the rest
    // is put into capitals.
    EXPECT_EQ(styler.Styled("race", 40),
              "<color=#FF0000><size=54>r</size></color><color=#FFFFFF><size=40>ACE</size></color>");
    // An empty text still gives both pairs of tags, with nothing between them.
    EXPECT_EQ(styler.Styled("", 40), "<color=#FF0000><size=54></size></color><color=#FFFFFF><size=40></size></color>");
    // "é" takes two bytes in UTF-8, so the split has to follow characters and not bytes. The size
    // is 10 × 1.35 = 13.5.
    EXPECT_EQ(styler.Styled("éxito", 10).find("<size=13.5>é</size>") != std::string::npos, true);
}

TEST_F(Localised, InitialStylerFollowsItsController) {
    Text_Controller* label = Label("");
    label->text->fontSize = 40;
    auto* styler = label->gameObject()->AddComponent<Text_Initial>();
    styler->SetEnabled(false);
    styler->controller = Handle<Text_Controller>(label);
    // The styler writes into the same Text that its controller fills, so it has to act after each
    // change of that text.
    styler->text = label->text;
    styler->initialColorHex = "00FF00";
    styler->SetEnabled(true);
    label->UpdateText("PLAY");
    EXPECT_EQ(label->text->text(), "<color=#00FF00><size=54>P</size></color><color=#FFFFFF><size=40>LAY</size></color>");
    // The visible text leaves out the tags and is compared as 32-bit characters.
    EXPECT_EQ(label->text->visibleText(), U"PLAY");
}
