#pragma once
// Tweens of UI values, on top of engine/tween: fades, colours, sizes and anchored moves.
// The start value is read when the tween begins (after its delay); the tween stops if
// the component goes away. Cancel them by the component's object (tween::cancel).
//
//   engine::tween::fade(panelGroup, 0.0f, 0.3f).onComplete([=] { panel->setActive(false); });
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace tween {

Tween& fade(CanvasGroup* group, float toAlpha, float duration);
// The graphic's colour alpha.
Tween& fade(Graphic* graphic, float toAlpha, float duration);
Tween& colorTo(Graphic* graphic, Color to, float duration);
// The rectangle's sizeDelta (its size, for fixed-size anchors).
Tween& sizeTo(RectTransform* rect, Vec2 sizeDelta, float duration);
Tween& moveAnchoredTo(RectTransform* rect, Vec2 anchoredPosition, float duration);

}  // namespace tween
}  // namespace engine
