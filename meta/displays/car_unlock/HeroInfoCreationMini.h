#pragma once
// The small floating card of an unlocked car: element, name, evolution mark and stars, turned to face the
// viewer and fading in over a quarter of a second.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class HeroInfoCreationMini : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::Image> elementImage;
    std::vector<engine::Handle<engine::ui::Image>> stars;
    engine::Handle<engine::ui::Text> carNameText;
    engine::Handle<engine::ui::Image> evoImage;
    engine::Handle<engine::ui::Text> newCarText;
    engine::Handle<engine::Transform> lookAt;
    bool show = false;
    float showTimer = 0;
    bool showNewCar = false;

    void ApplyData(engine::Object* _star, engine::Object* _element, int _tier, int _power, bool _isEvo,
                   const std::string& _carName, const std::string& _carNamePretty, const std::string& _elementName,
                   bool _food, bool _new);
    void Show();
    void Hide();
    void ShowNewCar();

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

private:
    void SetAlpha(float _alpha);
};
