#pragma once
// The hub's controller: tab switching, the rate prompt on the first return of a launch,
// and opening a game from a tile (analytics event, recents update, scene load).
#include <memory>
#include <string>

#include "base/design_pattern/scene_singleton.h"
#include "engine/render/texture.h"
#include "kit/data/string_map.h"

namespace engine {
class Button;
class ContentSizeFitter;
class GameObject;
}  // namespace engine
class BaseView;
class ButtonUI;

class UIMain : public VelkKit::Base::DesignPattern::SceneSingleton<UIMain> {
public:
    engine::Ref<engine::ContentSizeFitter> _sizeFilter;
    engine::Ref<engine::GameObject> rateObj;
    engine::SpritePtr spriteActive, spriteDeActive;
    engine::Ref<engine::Button> btn_Home, btn_Favorit, btn_Recent;
    engine::Ref<BaseView> homeView, favoriteView, recentView;
    // The live recents map, fetched by CallBack 0.5 s after the hub starts.
    std::shared_ptr<StringMap> dicRecents;

    UIMain();
    void start() override;
    void CallBack();
    void Func_Load_Scene(ButtonUI* buttonUI);
    void Func_Load_Scene(const std::string& nameLoad);
    void SelectHome();
    void SelectFavorite();
    void SelectRecent();

    // The analytics title of a build number ("Dap Bong Den" outside 1..47).
    static std::string ReturnName(int number);
    static std::string ReturnName(const std::string& nameStr) { return nameStr; }
    // A new map with `keyValue` first and the other entries of `dics` after it, in order.
    static StringMap ChangePos(const std::string& keyValue, const StringMap& dics);

    void dumpFields(nlohmann::json& fields) const override;

private:
    void select(BaseView* chosen);
};
