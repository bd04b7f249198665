/*
 * Pulses an element's scale with two tweens, each of which starts the other when it completes.
 * onEnable sets the small scale and begins the chain.
 */
#include "kit/ping_pong_anim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

void PingPongAnim::onEnable() {
    engine::RectTransform* rect = _rect.get();
    if (!rect) return;
    // A pulse left running from before the object was disabled would run twice.
    engine::tween::cancel(rect->gameObject());
    rect->transform().setLocalScale(smallVt);
    grow();
}

void PingPongAnim::grow() {
    engine::RectTransform* rect = _rect.get();
    if (!rect) return;
    // The tween may outlast this component, so the callback looks it up again through a Ref.
    engine::Ref<PingPongAnim> self = ref<PingPongAnim>();
    engine::tween::scaleTo(rect->gameObject(), bigVt, timeDuration).onComplete([self] {
        // useAnim is read here alone; once the chain has ended, it takes another onEnable to
        // restart it.
        if (PingPongAnim* p = self.get(); p && p->useAnim) p->shrink();
    });
}

void PingPongAnim::shrink() {
    engine::RectTransform* rect = _rect.get();
    if (!rect) return;
    engine::Ref<PingPongAnim> self = ref<PingPongAnim>();
    engine::tween::scaleTo(rect->gameObject(), smallVt, timeDuration)
        .setEase(engine::Ease::InBack)
        .onComplete([self] {
            if (PingPongAnim* p = self.get()) p->grow();
        });
}
