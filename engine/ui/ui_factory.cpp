/*
 * Builds UI objects in layers: createElement makes an object with a RectTransform, createImage and
 * createText add a graphic to one, and the larger widgets combine these as children. Each create
 * function returns the component or rectangle a caller goes on to configure; the object is reached
 * through gameObject(). Composite widgets get references to their parts once the children exist,
 * and the slider and toggle set their starting value last because it updates those parts.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_view.h"
#include "engine/ui/toggle.h"

namespace engine {

// Null in gives null out, here and in the overload below, so a lookup result can be passed
// straight in.
RectTransform* rectOf(const GameObject* object) { return object ? object->getComponent<RectTransform>() : nullptr; }
RectTransform* rectOf(const Component* component) { return component ? rectOf(component->gameObject()) : nullptr; }

Canvas* createCanvas(World& world, std::string name, int sortingOrder, GameObject* parent) {
    GameObject* o = world.createObject(std::move(name), parent);
    o->addComponent<RectTransform>();
    Canvas* c = o->addComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

RectTransform* createElement(World& world, std::string name, GameObject* parent) {
    return world.createObject(std::move(name), parent)->addComponent<RectTransform>();
}

ImageView* createImage(World& world, std::string name, GameObject* parent, Color color) {
    ImageView* img = createElement(world, std::move(name), parent)->gameObject()->addComponent<ImageView>();
    img->color = color;
    return img;
}

ImageView* createImage(World& world, std::string name, GameObject* parent, SpritePtr sprite) {
    ImageView* img = createImage(world, std::move(name), parent, Color::white());
    img->sprite = std::move(sprite);
    return img;
}

TextView* createText(World& world, std::string name, GameObject* parent, std::string text, float fontSize) {
    TextView* t = createElement(world, std::move(name), parent)->gameObject()->addComponent<TextView>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    return t;
}

Button* createButton(World& world, std::string name, GameObject* parent, Color color, std::string label) {
    ImageView* img = createImage(world, std::move(name), parent, color);
    Button* b = img->gameObject()->addComponent<Button>();
    // An empty label makes no child, so code that looks for "Text" must allow for its absence.
    if (!label.empty()) {
        TextView* t = createText(world, "Text", img->gameObject(), std::move(label));
        t->alignment = TextAnchor::MiddleCenter;
        t->color = Color::black();
        // The label covers the whole button, so it is kept out of raycasts and the image beneath
        // takes the hit.
        t->raycastTarget = false;
        rectOf(t)->stretch();
    }
    return b;
}

Button* createButton(World& world, std::string name, GameObject* parent, SpritePtr sprite) {
    // The label is left at its empty default, so a sprite button has no text child.
    Button* b = createButton(world, std::move(name), parent, Color::white());
    b->getComponent<ImageView>()->sprite = std::move(sprite);
    return b;
}

ScrollRect* createScrollView(World& world, std::string name, GameObject* parent, bool vertical, bool horizontal) {
    ImageView* hitArea = createImage(world, std::move(name), parent, Color::clear());
    GameObject* root = hitArea->gameObject();
    ScrollRect* scroll = root->addComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = horizontal;

    RectTransform* viewport = createElement(world, "Viewport", root);
    viewport->stretch();
    // The mask sits on the viewport, a child, so it clips the content and not the root's own
    // image.
    viewport->gameObject()->addComponent<RectMask2D>();

    RectTransform* content = createElement(world, "Content", viewport->gameObject());
    if (vertical && !horizontal) {
        // Both anchors lie on the viewport's top edge, so a sizeDelta.x of 0 means full width. The
        // pivot is on that edge too: raising the height from 300 to 900 adds 600 units at the
        // bottom and leaves the top in place.
        content->setAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        content->anchoredPosition = {};
        content->sizeDelta = {0, 300};
    } else {
        // Content that scrolls sideways needs a width of its own, so it starts as a 300 by 300
        // square at the viewport's top-left corner.
        content->place({0, 1}, {}, {300, 300});
    }
    scroll->viewport = viewport->ref<RectTransform>();
    scroll->content = content->ref<RectTransform>();
    return scroll;
}

Slider* createSlider(World& world, std::string name, GameObject* parent, float minValue, float maxValue,
                     float value) {
    RectTransform* root = createElement(world, std::move(name), parent);
    root->sizeDelta = {600, 60};
    Slider* slider = root->gameObject()->addComponent<Slider>();

    ImageView* background = createImage(world, "Background", root->gameObject(), Color{1, 1, 1, 0.35f});
    // Insets of 15 at the top and bottom leave a bar 30 high in the 60 high root.
    rectOf(background)->stretch({0, 15}, {0, -15});

    RectTransform* fillArea = createElement(world, "Fill Area", root->gameObject());
    // The same insets as the background, so a full slider covers it exactly.
    fillArea->stretch({0, 15}, {0, -15});
    ImageView* fill = createImage(world, "Fill", fillArea->gameObject(), Color::white());
    // With no offsets, the anchors set by Slider::updateVisuals alone give the fill its size: a
    // quarter of the range is 150 of 600 units.
    rectOf(fill)->stretch();

    RectTransform* slideArea = createElement(world, "Handle Slide Area", root->gameObject());
    slideArea->stretch();
    ImageView* handle = createImage(world, "Handle", slideArea->gameObject(), Color::white());
    // The slider puts both of the handle's x anchors at one point, so 60 is its width; the y
    // anchors span the area, so 0 means full height.
    rectOf(handle)->sizeDelta = {60, 0};

    slider->fillRect = rectOf(fill)->ref<RectTransform>();
    slider->handleRect = rectOf(handle)->ref<RectTransform>();
    slider->targetGraphic = handle->ref<Graphic>();
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    // Comes after the range, because the value is clamped to it: 50 would become 1 under the
    // default 0 to 1. It also comes after the references, so the fill and handle are placed right
    // away.
    slider->setValueWithoutNotify(value);
    return slider;
}

Toggle* createToggle(World& world, std::string name, GameObject* parent, bool isOn) {
    RectTransform* root = createElement(world, std::move(name), parent);
    root->sizeDelta = {80, 80};
    Toggle* toggle = root->gameObject()->addComponent<Toggle>();
    ImageView* background = createImage(world, "Background", root->gameObject(), Color::white());
    rectOf(background)->stretch();
    ImageView* check = createImage(world, "Checkmark", background->gameObject(), Color{0.2f, 0.6f, 0.3f, 1});
    // Insets of 12 on each side leave a 56 by 56 mark in the 80 by 80 root.
    rectOf(check)->stretch({12, 12}, {-12, -12});
    check->raycastTarget = false;
    toggle->targetGraphic = background->ref<Graphic>();
    toggle->graphic = check->ref<Graphic>();
    // Needs graphic to be set already, since this call hides the mark when isOn is false. A new
    // toggle starts on, so true changes no state.
    toggle->setIsOnWithoutNotify(isOn);
    return toggle;
}

}  // namespace engine
