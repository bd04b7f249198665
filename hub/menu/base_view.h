#pragma once
// A hub tab button: its icon, its background and the panel it shows.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {
class ImageView;
class TextView;
class GameObject;
}  // namespace engine

class BaseView : public engine::Component {
public:
    engine::Ref<engine::ImageView> _imageIcon;
    engine::Ref<engine::ImageView> _imageBtn;
    engine::Ref<engine::TextView> _label;
    // The selected tab's label: white on the teal face, as its icon.
    static constexpr engine::Color kSelectedInk = engine::Color::white();
    engine::Ref<engine::GameObject> panel;
    engine::SpritePtr _spriteOn, _spriteOff;

    void OnSelect(const engine::SpritePtr& background);
    void OnDeSelect(const engine::SpritePtr& background);
    void dumpFields(nlohmann::json& fields) const override;
};
