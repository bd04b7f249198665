#pragma once
// The level menu's chapters side by side: it opens on the current level's chapter, a
// swipe or an arrow turns one page, and the strip glides to the page.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

namespace Game_9 {

class ScrollViewControl : public engine::Component,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
public:
    float delta = 1080;  // a page's width, reference units
    int pages = 1;
    int page = 0;
    engine::Ref<engine::GameObject> content;

    // The page of a level (chapters of kChapterSize levels).
    static int PageFor(int level);

    void onEnable() override;
    void update() override;
    void SetPage(int p);
    void Next() { SetPage(page + 1); }
    void Previous() { SetPage(page - 1); }

    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;

    void dumpFields(nlohmann::json& fields) const override;

private:
    void placeContent(float x);
    float x_ = 0;
    float dragFrom_ = 0;
    bool dragging_ = false;
};

}  // namespace Game_9
