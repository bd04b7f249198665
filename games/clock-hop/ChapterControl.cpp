/*
 * Shows or hides a chapter's lock whenever its page is enabled.
 */
#include "games/clock-hop/ChapterControl.h"

#include "engine/core/game_object.h"
#include "games/clock-hop/GameManagerData.h"

namespace Game_9 {

// With 20 levels a chapter, chapter 3 stays locked until level 41 is unlocked.
bool ChapterControl::Locked(int chapter, int levelUnlock) { return levelUnlock < (chapter - 1) * kChapterSize + 1; }

void ChapterControl::onEnable() {
    if (engine::GameObject* lock = Lock.get()) lock->setActive(Locked(chapter, gameData().levelUnlock));
}

}  // namespace Game_9
