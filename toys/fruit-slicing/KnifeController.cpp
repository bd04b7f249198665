/*
 * Drives the knife, the camera and the change of fruit. A held touch in UserInput() starts the
 * downward tween, chopArrived() cuts a slice and lifts the knife over the next one, and the last
 * slice leads through Fruit::Slice() to FruitFinished() and the ResetFruit() routine. Two flags
 * keep these apart: isSlice is set while a chop is under way, isDone while the fruit is changing,
 * and UserInput() waits for both to clear. Tween callbacks hold a Ref, not a bare pointer, since
 * the controller may be gone when they fire.
 */
#include "toys/fruit-slicing/KnifeController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_view.h"
#include "kit/kit.h"
#include "toys/fruit-slicing/Fruit.h"

namespace Game_41 {

namespace {
const engine::Quat kLying = engine::Quat::euler(90, 0, 0);
}

Fruit* KnifeController::placeFruit(engine::Vec3 at) {
    if (pref_FruitSlice.empty()) return nullptr;
    const int count = static_cast<int>(pref_FruitSlice.size());
    // Starts at a random prefab and wraps round, so each is tried at most once: with three and a
    // start of 2 the order is 2, 0, 1. Null comes back only when none yields a fruit with slices.
    const int first = random().intExclusive(0, count);
    for (int k = 0; k < count; ++k) {
        const engine::Prefab& p = pref_FruitSlice[static_cast<size_t>((first + k) % count)];
        engine::GameObject* copy = world().instantiate(p, at, kLying);
        Fruit* fruit = copy->getComponent<Fruit>();
        if (fruit && !fruit->pieceTran.empty()) return fruit;
        // Switched off first, so the rejected copy is out of sight whenever the destruction takes
        // effect.
        copy->setActive(false);
        world().destroy(copy);
    }
    return nullptr;
}

void KnifeController::OnStart() {
    Fruit* fruit = placeFruit(posSpawn);
    nowFruit = fruit ? fruit->ref<Fruit>() : engine::Ref<Fruit>();
    if (engine::GameObject* camera = _cameraTrans.get()) camera->transform().setPosition(posCameraStart);
    if (engine::GameObject* knife = _knifeTrans.get()) knife->transform().setPosition(posKnifeStart);
    // The camera's offset from the knife, kept on every later move so that both travel together
    // along the fruit.
    rangeCamera = posCameraStart - posKnifeStart;
}

void KnifeController::UserInput() {
    if (isDone || isSlice || !nowFruit.get()) return;
    bool held = false;
    // Any phase short of lifting counts, so a finger kept down goes on chopping, one cut after
    // another.
    for (const engine::Touch& t : kit::sceneTouches(world()))
        held = held || (t.fingerId == 0 && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled);
    if (!held) return;
    engine::GameObject* knife = _knifeTrans.get();
    if (!knife) return;
    // Set before the tween starts; otherwise the next frame would begin a second chop.
    isSlice = true;
    const engine::Vec3 at = knife->transform().position();
    engine::tween::moveTo(knife, {at.x, kChopY, at.z}, kChopSeconds).onComplete([self = ref<KnifeController>()] {
        if (KnifeController* c = self.get()) c->chopArrived();
    });
}

void KnifeController::chopArrived() {
    // A change began meanwhile (a skip): it clears the chop when it is over.
    if (isDone) return;
    // Looked up afresh, as either may have gone while the knife was coming down. Clearing isSlice
    // then lets a later touch try again.
    Fruit* fruit = nowFruit.get();
    engine::GameObject* knife = _knifeTrans.get();
    if (!fruit || !knife) {
        isSlice = false;
        return;
    }
    ++chops;
    // The takes rotate with the chop count: three of them play as 1, 2, 0, 1.
    if (!knockTakes.empty()) kit::playEffect(knockTakes[static_cast<size_t>(chops) % knockTakes.size()]);
    if (engine::ParticleSystem* p = juice.get()) {
        p->gameObject()->transform().setPosition(knife->transform().position() + engine::Vec3{0, 0.9f, 0});
        p->emit(14);
    }
    // On the last slice this call goes through FruitFinished(), so isDone is already true when
    // null comes back.
    engine::GameObject* next = fruit->Slice();
    if (!next) {
        // The fruit is finished and changing (it keeps isSlice set until then), or its next
        // slice has gone: then the knife simply waits for the following touch.
        if (!isDone) isSlice = false;
        return;
    }
    const engine::ClipPtr& clip =
        sliceTakes.empty() ? audioSlice : sliceTakes[static_cast<size_t>(chops) % sliceTakes.size()];
    ++sliceSounds;
    if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, clip);
    // Rises and shifts along z in one move, stopping 0.2 past the next slice's position; x never
    // changes.
    const engine::Vec3 to{knife->transform().position().x, kLiftY, next->transform().position().z + 0.2f};
    engine::tween::moveTo(knife, to, kChopSeconds).onComplete([self = ref<KnifeController>()] {
        if (KnifeController* c = self.get()) c->isSlice = false;
    });
    if (engine::GameObject* camera = _cameraTrans.get()) engine::tween::moveTo(camera, to + rangeCamera, kChopSeconds);
}

void KnifeController::FruitFinished() {
    // Raised before the routine starts, which shuts out touches, a landing chop and a second
    // reset.
    isDone = true;
    startRoutine(ResetFruit());
}

void KnifeController::OnReset() {
    // A change already running finishes this fruit; a second one would count it twice.
    if (isDone) return;
    // A skipped fruit takes the same path as a finished one, so it adds to number as well.
    FruitFinished();
}

engine::Routine KnifeController::ResetFruit() {
    ++number;
    if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, audioDone);
    kit::vibrate(world());
    if (engine::TextView* text = _numberText.get()) text->text = std::to_string(number);

    if (Fruit* finished = nowFruit.get()) {
        engine::GameObject* old = finished->gameObject();
        // Without a marker the old fruit stays at the spawn point for the half second before it is
        // destroyed.
        const engine::Vec3 left = posLeft.get() ? posLeft.get()->transform().position() : posSpawn;
        engine::tween::moveTo(old, left, 0.5f).onComplete([gone = old->ref()] {
            if (engine::GameObject* o = gone.get()) o->world().destroy(o);
        });
    }
    const engine::Vec3 right = posRight.get() ? posRight.get()->transform().position() : posSpawn;
    Fruit* fresh = placeFruit(right);
    // Replaced while the old fruit is still sliding away, so nothing can cut it any more.
    nowFruit = fresh ? fresh->ref<Fruit>() : engine::Ref<Fruit>();
    co_await engine::Wait{0.25f};

    auto self = ref<KnifeController>();
    // Runs once the new fruit is in place. Input is held back for about a second in all: 0.25
    // waiting, 0.5 for the slide, 0.25 for knife and camera to return.
    auto settle = [self] {
        KnifeController* c = self.get();
        if (!c) return;
        if (engine::GameObject* knife = c->_knifeTrans.get()) engine::tween::moveTo(knife, c->posKnifeStart, 0.25f);
        engine::GameObject* camera = c->_cameraTrans.get();
        // With no camera there is no tween to wait for, so the flags are cleared here or the toy
        // would stay locked.
        if (!camera) {
            c->isDone = c->isSlice = false;
            return;
        }
        engine::tween::moveTo(camera, c->posCameraStart, 0.25f).onComplete([self] {
            if (KnifeController* k = self.get()) k->isDone = k->isSlice = false;
        });
    };
    if (Fruit* f = nowFruit.get())
        engine::tween::moveTo(f->gameObject(), posSpawn, 0.5f).onComplete(settle);
    else
        settle();
}

void KnifeController::dumpFields(nlohmann::json& fields) const {
    fields["number"] = number;
    fields["isDone"] = isDone;
    fields["isSlice"] = isSlice;
    fields["chops"] = chops;
    fields["sliceSounds"] = sliceSounds;
    const Fruit* fruit = nowFruit.get();
    // With no fruit on the board the name is empty and the slice index 0.
    fields["nowFruit"] = fruit ? fruit->gameObject()->name : "";
    fields["nowNumber"] = fruit ? fruit->nowNumber : 0;
}

}  // namespace Game_41
