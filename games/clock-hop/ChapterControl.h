#pragma once
// One chapter's page of the level menu: a lock covers it until its first level is open.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Game_9 {

class ChapterControl : public engine::Component {
public:
    int chapter = 1;
    engine::Ref<engine::GameObject> Lock;

    static bool Locked(int chapter, int levelUnlock);
    void onEnable() override;
};

}  // namespace Game_9
