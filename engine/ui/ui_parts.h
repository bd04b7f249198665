#pragma once
// The UI components of one object, found once and kept while its component list stays
// the same: the layout and drawing walks visit every element twice a frame, and
// looking components up by type each time would cost more than the work itself.
// Entries may be disabled (or destroyed this frame): check isLive() before use.
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectMask2D;
class Selectable;

struct UIParts {
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<RectMask2D*> masks;  // Mask too
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutElement*> layoutElements;
};

class UIPartsCache {
public:
    const UIParts& get(const GameObject& object) const;

private:
    mutable std::vector<std::pair<const Component*, const std::type_info*>> seen_;
    mutable UIParts parts_;
    mutable bool valid_ = false;
};

UIParts collectUIParts(const GameObject& object);
// The object's parts: cached on its RectTransform when it has one, else collected into `scratch`.
const UIParts& uiPartsOf(const GameObject& object, UIParts& scratch);
bool isLive(const Component* c);

}  // namespace engine
