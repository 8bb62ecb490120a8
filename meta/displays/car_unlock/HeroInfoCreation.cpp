/*
 * Fills a card with one car's details and then runs its row of stars. UpdateInfo writes the texts
 * and pictures and stores the star sprite and star count; ShowStars works from those two stored
 * values, so it must come after UpdateInfo. Each star gets its own delay and then runs in its own
 * Update, while Return_StarsComplete reads back whether the stars have started. Widget handles are
 * tested before use, so a card without some widget skips that part.
 */
#include "meta/displays/car_unlock/HeroInfoCreation.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/displays/car_unlock/StarAnimation.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"
#include "toolkit/language/Language_System.h"

ENGINE_REGISTER_AS(engine::Component, HeroInfoCreation, "HeroInfoCreation")

namespace {
// An interface element keeps a moved position only through its rectangle.
void Place(engine::Transform* _t, const engine::Vector3& _position) {
    if (auto* rect = _t->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->SetLocalPosition(_position);
    else _t->SetLocalPosition(_position);
}
}  // namespace

void HeroInfoCreation::Fields(engine::FieldVisitor& v) {
    v("starAnimations", starAnimations);
    v("starTemplate", starTemplate);
    v("starsContainer", starsContainer);
    v("carImage", carImage);
    v("substanceCard", substanceCard);
    v("cardBackgroundShiny", cardBackgroundShiny);
    v("elementImage", elementImage);
    v("powerText", powerText);
    v("carNameText", carNameText);
    v("levelText", levelText);
    v("evo", evo);
    v("starsBackground", starsBackground);
    // UpdateInfo overwrites this and the star count, so a value set here lasts only until that
    // call.
    v("starSprite", starSprite);
    v("stars", stars);
}

// The waste card wins over both other arguments. Otherwise "red" gives "hc_red", or "hc_redEvo"
// when evolved.
std::string HeroInfoCreation::Return_CardName(const std::string& _elementName, bool _isEvo, bool _food) {
    if (_food) return "hc_waste";
    return "hc_" + _elementName + (_isEvo ? "Evo" : "");
}

std::string HeroInfoCreation::Return_EvoMaterialName(const std::string& _elementName) {
    static const std::pair<const char*, const char*> names[] = {{"red", "Card Evo - Red"},
                                                                {"green", "Card Evo - Green"},
                                                                {"blue", "Card Evo - Blue"},
                                                                {"light", "Card Evo - Light"},
                                                                {"dark", "Card Evo - Dark"}};
    // The comparison is exact, case included: "red" finds "Card Evo - Red", while "Red" falls
    // through to the empty name, which UpdateInfo takes as no material.
    for (const auto& [element, material] : names)
        if (_elementName == element) return material;
    return {};
}

void HeroInfoCreation::UpdateInfo(engine::Object* _star, engine::Object* _element, int _tier, int _power,
                                  bool _isEvo, const std::string& _carName, const std::string& _carNamePretty,
                                  const std::string& _elementName, bool _food) {
    starSprite = engine::Handle<engine::Object>(_star);
    // Kept as given, even above the number of star slots; ShowStars and Return_StarsComplete bound
    // it by the slots themselves.
    stars = _tier;
    if (elementImage) elementImage->SetSprite(_element);
    if (powerText) powerText->SetText(_food ? std::string() : std::to_string(_power));
    if (carNameText) carNameText->SetText(_carNamePretty);
    if (evo) evo->SetActive(_isEvo);
    if (levelText)
        levelText->SetText(_food ? std::string() : Language_System::Return_StringFromXmlWithCode("level") + " 1");
    // The name goes in first, since UpdateImage takes no argument and can work only from what the
    // component already holds.
    if (substanceCard) {
        substanceCard->SetSpriteName(Return_CardName(_elementName, _isEvo, _food));
        substanceCard->UpdateImage();
    }
    if (cardBackgroundShiny) cardBackgroundShiny->SetEnabled(_isEvo);
    if (carImage) {
        // An evolved car's picture takes its element's card material; a missing bundle or name gives none.
        engine::Material* material = nullptr;
        if (_isEvo)
            if (AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(CARD_BUNDLE)) {
                const std::string name = Return_EvoMaterialName(_elementName);
                if (!name.empty()) material = bundle->Return_Material(name);
            }
        // Set even when null, so a card reused for an ordinary car loses the evolved material of
        // the car before it.
        carImage->SetMaterial(material);
        engine::Transform* t = carImage->transform();
        // Both cases write position and scale in full, so switching between a car and waste leaves
        // nothing behind: waste sits at the origin at 0.9, a car 15 units higher at full size.
        Place(t, _food ? engine::Vector3(0, 0, 0) : engine::Vector3(0, 15, 0));
        const float scale = _food ? 0.9f : 1;
        t->SetLocalScale({scale, scale, scale});
    }
    if (starsContainer) Place(starsContainer.get(), _food ? engine::Vector3(18, -80, 0) : engine::Vector3(21, -57.3f, 0));
    if (starsBackground) starsBackground->gameObject()->SetActive(_food);
}

// One star or fewer gives _maxDelay, four or more give _minDelay. With delays 0.2 and 0.35, two
// stars are 0.30 apart, three 0.25 and four 0.20.
float HeroInfoCreation::Return_StarSpacing(float _minDelay, float _maxDelay, int _count) {
    // Taken in floating point: two stars sit a third of the way from the widest spacing to the narrowest.
    const float share = std::clamp((static_cast<float>(_count) - 1) / 3.0f, 0.0f, 1.0f);
    return _maxDelay + (_minDelay - _maxDelay) * share;
}

void HeroInfoCreation::ShowStars() {
    gameObject()->SetActive(true);
    // The card is already visible here, so a card without stars still appears. The first slot must
    // exist because its delays set the spacing for the whole row.
    if (stars <= 0 || starAnimations.empty() || !starAnimations.front()) return;
    const StarAnimation& first = *starAnimations.front();
    const float spacing = Return_StarSpacing(first.minDelay, first.maxDelay, stars);
    // With three stars at a spacing of 0.25 the delays are 0.8, 1.05 and 1.3 seconds. Slots past
    // the star count are not touched, so a card reused for fewer stars needs HideStars first.
    for (int i = 0; i < stars && i < static_cast<int>(starAnimations.size()); ++i)
        if (starAnimations[i]) starAnimations[i]->Show(starSprite.get(), spacing * i + FIRST_STAR_DELAY);
}

// Clears all slots, not just those in use, but keeps the stored sprite and count, so ShowStars can
// run again without a new UpdateInfo.
void HeroInfoCreation::HideStars() {
    for (auto& s : starAnimations)
        if (s) s->Hide();
}

// Complete means that the stars have started, not that their curves have ended: the last one may
// still be growing when this turns true.
bool HeroInfoCreation::Return_StarsComplete() const {
    if (stars < 1) return true;
    // A card with fewer star slots than stars waits for the slots it has.
    const int count = std::min(stars, static_cast<int>(starAnimations.size()));
    // An empty slot counts as started, since nothing would ever start it and a caller waiting for
    // the row would wait for good.
    for (int i = 0; i < count; ++i)
        if (starAnimations[i] && !starAnimations[i]->Return_Started()) return false;
    return true;
}
