#pragma once
// Ready-made UI objects for scene builders. Every object made here has a RectTransform;
// sizes and positions are canvas units of the 1080x1920 reference.
//
//   Canvas* canvas = createCanvas(world, "Overlay", 10);
//   Button* home = createButton(world, "Home", canvas->gameObject(), homeSprite);
//   rectOf(home)->place({0, 1}, {40, -40}, {160, 160});   // top-left corner
//   home->onClick.addListener([&] { world.loadScene(0); });
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Button;
class Canvas;
class Component;
class GameObject;
class ImageView;
class ScrollRect;
class Slider;
class TextView;
class Toggle;
class World;

// A root canvas on a new object (with parent: under that object, still its own canvas
// only if no canvas is above).
Canvas* createCanvas(World& world, std::string name, int sortingOrder = 0, GameObject* parent = nullptr);
// An empty element: a 100x100 rectangle at the parent's centre.
RectTransform* createElement(World& world, std::string name, GameObject* parent);
ImageView* createImage(World& world, std::string name, GameObject* parent, Color color = Color::white());
ImageView* createImage(World& world, std::string name, GameObject* parent, SpritePtr sprite);
TextView* createText(World& world, std::string name, GameObject* parent, std::string text, float fontSize = 36);
// An image with a button; with a label, a centred text child named "Text" fills it.
Button* createButton(World& world, std::string name, GameObject* parent, Color color = Color::white(),
                     std::string label = {});
Button* createButton(World& world, std::string name, GameObject* parent, SpritePtr sprite);
// Scroll view "name" / "Viewport" (clips) / "Content" (pinned to the top, full width,
// for vertical lists). The scroll view catches touches in its gaps with a clear image.
ScrollRect* createScrollView(World& world, std::string name, GameObject* parent, bool vertical = true,
                             bool horizontal = false);
// Slider "name" / "Background", "Fill Area"/"Fill", "Handle Slide Area"/"Handle".
Slider* createSlider(World& world, std::string name, GameObject* parent, float minValue = 0, float maxValue = 1,
                     float value = 0);
// Toggle "name" / "Background" / "Checkmark".
Toggle* createToggle(World& world, std::string name, GameObject* parent, bool isOn = true);

// The rectangle of a component's object (null if it has none).
RectTransform* rectOf(const Component* component);
RectTransform* rectOf(const GameObject* object);

}  // namespace engine
