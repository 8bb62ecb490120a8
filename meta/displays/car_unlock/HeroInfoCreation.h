#pragma once
// The unlock card: the car's picture, element, power, name and level, the card sprite by element and
// evolution (or the waste card), and its stars appearing one after another.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Object;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class AssetBundles_Image;
class StarAnimation;

class HeroInfoCreation : public engine::Component {
public:
    static constexpr float FIRST_STAR_DELAY = 0.8f;
    // Where the evolved cards' materials come from.
    static constexpr const char* CARD_BUNDLE = "ui_metagame_menurace";

    std::vector<engine::Handle<StarAnimation>> starAnimations;
    engine::Handle<engine::GameObject> starTemplate;
    engine::Handle<engine::Transform> starsContainer;
    engine::Handle<engine::ui::Image> carImage;
    engine::Handle<AssetBundles_Image> substanceCard;
    engine::Handle<engine::ui::Image> cardBackgroundShiny;
    engine::Handle<engine::ui::Image> elementImage;
    engine::Handle<engine::ui::Text> powerText, carNameText, levelText;
    engine::Handle<engine::GameObject> evo;
    engine::Handle<engine::ui::Image> starsBackground;
    engine::Handle<engine::Object> starSprite;
    int stars = 0;

    void UpdateInfo(engine::Object* _star, engine::Object* _element, int _tier, int _power, bool _isEvo,
                    const std::string& _carName, const std::string& _carNamePretty, const std::string& _elementName,
                    bool _food);
    void ShowStars();
    void HideStars();
    bool Return_StarsComplete() const;
    // The time between two stars for a card of `_count` stars.
    static float Return_StarSpacing(float _minDelay, float _maxDelay, int _count);
    // The card sprite's name.
    static std::string Return_CardName(const std::string& _elementName, bool _isEvo, bool _food);
    // The evolved card material's name by element, "" for an element without one.
    static std::string Return_EvoMaterialName(const std::string& _elementName);

    void Fields(engine::FieldVisitor& v) override;
};
