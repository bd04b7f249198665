/*
 * Connects the tab buttons, the rate dialog and the tiles to the rest of the app. start wires the
 * tabs and schedules CallBack, which enables the size filter and fetches the recents map half a
 * second later. A tab press goes through select, which tells each view whether it was chosen. A
 * tile press goes through Func_Load_Scene, which must finish its bookkeeping before it asks for
 * the scene. The count it raises lives in AdsControl and is read by start when the hub is next
 * built.
 */
#include "hub/menu/ui_main.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "kit/data/data_api_controller.h"
#include "kit/kit.h"
#include "hub/menu/base_view.h"
#include "hub/menu/button_ui.h"
#include "hub/services/ads_control.h"

namespace {

// Indexed by build number, so the order must follow the scene numbers: 3 is "Xoay". Slot 0 is
// filler that keeps the index equal to the number, and ReturnName does not hand it out.
constexpr std::array<const char*, 48> kTitles = {
    "",                  "Cong Tac",      "Bong Bong",     "Xoay",           "Phao Hoa",     "Cat Co",
    "Bi Sat",            "Am thanh hoa tron", "Piano",     "Boc Ngo",        "Phi Dao",      "Slime",
    "Pha Do Vat",        "Song Nuoc",     "Bi da",         "Game Add 1",     "Game Add 2",   "Game Add 3",
    "Game Add 4",        "Game Add 5",    "Game Add 6",    "Game Add 7",     "Phi Tieu",     "Rubic",
    "Nem Dia",           "Number Puzzle", "Ngat Hoa",      "Lau Kinh",       "Viet Bang",    "Ban Thung",
    "Nem Rac",           "Dap Bong Den",  "Golf",          "Bam But Bi",     "Breathe",      "Lat Bai",
    "Domino",            "Xep Mau",       "Chem Qua",      "Dong Dinh",      "Ao Anh",       "Cat Xa Bong",
    "Con lac Newton",    "Fixget cube",   "Snowball",      "Got But Chi",    "Pin Ball",     "Rang Ca Sau",
};

}  // namespace

// The message name must match the one start passes to invoke, as the two are tied together by this
// string.
UIMain::UIMain() { onMessage("CallBack", [this] { CallBack(); }); }

std::string UIMain::ReturnName(int number) {
    // The limits keep the index inside the 48 entries: 47 is the last valid number, while 0 and 48
    // both get the fallback, which is also the title at 31.
    if (number < 1 || number > 47) return "Dap Bong Den";
    return kTitles[static_cast<size_t>(number)];
}

// With "b" and the keys a, b, c the result is b, a, c. Skipping the old entry keeps the loop from
// setting the key a second time, and `dics` itself is left unchanged.
StringMap UIMain::ChangePos(const std::string& keyValue, const StringMap& dics) {
    StringMap out;
    out.set(keyValue, keyValue);
    for (const auto& [key, value] : dics)
        if (key != keyValue) out.set(key, value);
    return out;
}

void UIMain::start() {
    invoke("CallBack", 0.5f);

    // The rate dialog: at most once a launch, on the first return from a game, and
    // never once the player has rated.
    if (AdsControl* ads = AdsControl::Instance(); ads && !ads->isShow && ads->count > 0) {
        // On the first hub visit of a launch count is still 0, so the check is not used up then.
        // It is marked as done even when isRate holds the dialog back.
        ads->isShow = true;
        if (!ads->isRate)
            if (auto* dialog = rateObj.get()) dialog->setActive(true);
    }

    // Each BaseView is expected on the same object as its tab's Button.
    if (auto* b = btn_Home.get()) homeView = b->getComponent<BaseView>()->ref<BaseView>();
    if (auto* b = btn_Favorit.get()) favoriteView = b->getComponent<BaseView>()->ref<BaseView>();
    if (auto* b = btn_Recent.get()) recentView = b->getComponent<BaseView>()->ref<BaseView>();
    if (auto* b = btn_Home.get()) b->onClick.addListener([this] {
            kit::playTap(world());
            SelectHome();
        });
    if (auto* b = btn_Favorit.get()) b->onClick.addListener([this] {
            kit::playTap(world());
            SelectFavorite();
        });
    if (auto* b = btn_Recent.get()) b->onClick.addListener([this] {
            kit::playTap(world());
            SelectRecent();
        });
}

void UIMain::CallBack() {
    if (auto* f = _sizeFilter.get()) f->setEnabled(true);
    if (DataAPIController* data = DataAPIController::Instance()) dicRecents = data->GetListRecent();
}

// Every view that exists gets exactly one call, so the previous tab is switched off without being
// remembered. A null `chosen` deselects them all.
void UIMain::select(BaseView* chosen) {
    // Always in the order Home, Favorite, Recent.
    for (BaseView* v : {homeView.get(), favoriteView.get(), recentView.get()}) {
        if (!v) continue;
        if (v == chosen)
            v->OnSelect(spriteActive);
        else
            v->OnDeSelect(spriteDeActive);
    }
}

void UIMain::SelectHome() { select(homeView.get()); }
void UIMain::SelectFavorite() { select(favoriteView.get()); }
void UIMain::SelectRecent() { select(recentView.get()); }

void UIMain::Func_Load_Scene(ButtonUI* buttonUI) {
    if (!buttonUI) return;
    // AdsControl outlives the scene load, so the next hub's start finds a count above zero and can
    // offer the rate dialog.
    if (AdsControl* ads = AdsControl::Instance()) ads->count += 1;
    engine::analytics::customEvent(ReturnName(buttonUI->numberScene));
    DataAPIController* data = DataAPIController::Instance();
    // A tap in the first half second comes before CallBack: fetch the map here, so the
    // game is always recorded.
    if (!dicRecents && data) dicRecents = data->GetListRecent();
    if (dicRecents) {
        // A game already in the map moves to the front through a new map, so dicRecents then
        // points to a different object. A new game is set in the current map in place.
        // UpdateRecent is therefore handed the pointer in both cases.
        if (dicRecents->contains(buttonUI->nameChange))
            dicRecents = std::make_shared<StringMap>(ChangePos(buttonUI->nameChange, *dicRecents));
        else
            dicRecents->set(buttonUI->nameChange, buttonUI->nameChange);
        if (data) data->UpdateRecent(dicRecents);
    }
    world().loadScene(buttonUI->numberScene);
}

// Loading by name raises the count but sends no analytics event and leaves the recents as they
// are.
void UIMain::Func_Load_Scene(const std::string& nameLoad) {
    if (AdsControl* ads = AdsControl::Instance()) ads->count += 1;
    world().loadScene(nameLoad);
}

void UIMain::dumpFields(nlohmann::json& fields) const {
    nlohmann::json recents = nlohmann::json::array();
    // Before the map is fetched this reports an empty array instead of null.
    if (dicRecents)
        for (const auto& [key, value] : *dicRecents) recents.push_back(key);
    fields["dicRecents"] = recents;
}
