/*
 * Lays out one button per row of a table that pairs a label with a function building a scene. A
 * press drops the button group, builds the scene, sets the console's back target and hands the
 * scene to the framework. The group pointer also records whether a choice was made: it is set
 * until the first press.
 */
#include "game/Com/Ui/Uc/Debug/UcSceneChooser.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuConsole.h"
#include "game/Com/Ui/ControlBase/ButtonQuadTxt.h"
#include "game/Scene/Home/HomeSc.h"
#include "game/Scene/_01InitScene/_01Langage.h"
#include "game/SceneTest/AdMobSc.h"
#include "game/SceneTest/GoogleGametestSc.h"
#include "game/SceneTest/SceneTestChooser.h"
#include "game/SceneTest/Social/SocialTestSc.h"
#include "game/SceneTest/VxSandBox/SandBoxSc.h"
#include "platform/ui/Layout.h"

namespace Vx {
namespace {

constexpr std::uint32_t kGameScene = 0x0000FF;
constexpr std::uint32_t kServiceScene = 0x00FF00;

// Gives every scene type a plain function of the same signature, so the table can be constexpr and
// hold pointers. No scene is built until its button is pressed.
template <class Scene>
std::shared_ptr<Ludora::LuScene> make() {
    return std::make_shared<Scene>();
}

struct Choice {
    std::string_view label;
    std::uint32_t color;
    std::shared_ptr<Ludora::LuScene> (*build)();
};

constexpr Choice kChoices[] = {
    {"SandBox", kGameScene, &make<SandBoxSc>},      {"HomeSc", kGameScene, &make<HomeSc>},
    {"LangageSc", kGameScene, &make<_01Langage>},   {"admob", kServiceScene, &make<AdMobSc>},
    {"social", kServiceScene, &make<SocialTestSc>}, {"googlegame", kServiceScene, &make<GoogleGametestSc>},
};

}  // namespace

UcSceneChooser::UcSceneChooser() {
    auto layout = std::make_shared<ui::TiledRowsLayout>();
    layout->gap = 10;
    layout->horizontalAlign = ui::HorizontalAlign::Center;
    layout->verticalAlign = ui::VerticalAlign::Middle;
    _group = std::make_shared<ui::LayoutGroup>(layout, Ludora::LuLudora::gameWidth(),
                                               Ludora::LuLudora::gameHeight());
    for (const Choice& choice : kChoices) {
        auto press = [this, build = choice.build] {
            // A further press finds the group gone and is ignored, so one chooser opens at most
            // one scene.
            if (!_group) return;
            // The member is emptied before the removal begins, and the pointer handed back by
            // exchange keeps the group alive until the call returns.
            std::exchange(_group, nullptr)->removeFromParent(true);
            std::shared_ptr<Ludora::LuScene> next = build();
            // Stores the function itself, so no chooser is built at this point.
            Ludora::LuConsole::sceneBackClazz = &make<SceneTestChooser>;
            Ludora::LuLudora::setScene(next);
        };
        _group->addChild(std::make_shared<ButtonQuadTxt>(press, std::string(choice.label), kButtonWidth,
                                                         kButtonHeight, choice.color));
    }
    addChild(_group);
}

}  // namespace Vx
