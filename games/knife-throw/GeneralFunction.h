#pragma once
// The apple balance label and the back key: the first press shows a toast, a second
// within 3 s leaves the app.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text_view.h"

namespace Knife {

class GeneralFunction : public engine::Component {
public:
    static engine::Ref<GeneralFunction> intance;

    engine::Ref<engine::TextView> appleLbl;
    float EscTime = 0;

    // Reloads the active scene (the name is not needed: it is always this one).
    void LoadSceneByName(const std::string& name);
    void showApples(int apples);

    void awake() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    bool pressedBefore_ = false;
};

}  // namespace Knife
