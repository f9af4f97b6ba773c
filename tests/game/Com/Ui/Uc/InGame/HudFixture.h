#pragma once
// The HUD in a headless game world: a world that, as a survival game does, builds the HUD in its
// Init, gives each start a fresh counter and fades the HUD in, and passes the slow-motion hooks on; fingers
// on the stage; the "ActionPadType" values sent on the world's pilot-action emitter, in order; a full-screen
// target under the HUD (in the enemies' layer) that counts the touches reaching it.
#include <any>
#include <memory>
#include <vector>

#include "framework/Core/LuLudora.h"
#include "framework/Extension/Signal/ISignalReceiver.h"
#include "game/Com/Ui/Uc/InGame/UcInGame.h"
#include "game/Com/Ui/Uc/InGame/UcTouchPad.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/Signal/SignalType.h"
#include "platform/display/Engine.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

class HudWorld : public World {
  public:
    using World::World;
    void Init() override {
        World::Init();
        hud = Vx::UcInGame::Create(assetGame.get(), &_luPhysicEnnemies, _emiterManager.actionPadEmiter,
                                   layoutUiController, _plane.get(), this);
        luUcaManagerOneOfAllVisible.addLuUca(hud);
    }
    void Start() override {
        currentSceneCounter = Vx::SceneCounter{};
        if (hud) hud->Appears();
        World::Start();
    }
    void SetAnimSlowMow() override {
        World::SetAnimSlowMow();
        if (hud) hud->SetAnimSlowMow();
    }
    void RemoveAnimSlowMow() override {
        World::RemoveAnimSlowMow();
        if (hud) hud->RemoveAnimSlowMow();
    }
    std::shared_ptr<Vx::UcInGame> hud;
};

// Every "ActionPadType" value sent, in order.
struct ActionLog : Ludora::ISignalReceiver {
    std::vector<int> values;
    void ReceiveSignal(Ludora::Signal& signal) override {
        values.push_back(std::any_cast<int>(signal.signaldata));
    }
};

class HudTest : public WorldTest {
  protected:
    static constexpr double kFade = 0.3;

    // The world on stage with its HUD, before any frame: the fade has just begun.
    Vx::UcInGame& enterHud(const std::string& level = "Survival_Fulmix") {
        profile().lastPlayedFullNameLevel = level;
        hudWorld = std::make_shared<HudWorld>();
        world = hudWorld;
        actions = std::make_shared<ActionLog>();
        world->_emiterManager.actionPadEmiter.AddISignalReceiver(actions,
                                                                 std::string(Vx::SignalType::ActionPadType));
        beneath = std::make_shared<display::Quad>(800, 450);
        beneath->setAlpha(0);
        beneath->addEventListener(display::events::Touch, [this](runtime::Event&) { ++touchesBeneath; });
        world->layoutEnnemies->addChild(beneath);
        enter();
        return *hudWorld->hud;
    }
    // Entered, faded in and one frame further.
    Vx::UcInGame& shownHud(const std::string& level = "Survival_Fulmix") {
        Vx::UcInGame& hud = enterHud(level);
        frames(19);
        return hud;
    }
    Vx::UcTouchPad& pad() { return hudWorld->hud->ucTouchPad(); }
    display::Stage& stage() { return Ludora::LuLudora::gpu()->stage(); }
    void down(int finger, double x, double y) { stage().touchBegan(finger, x, y); }
    void move(int finger, double x, double y) { stage().touchMoved(finger, x, y); }
    void up(int finger, double x, double y) { stage().touchEnded(finger, x, y); }
    // One finger down and up at a point.
    void tap(double x, double y) {
        down(99, x, y);
        up(99, x, y);
    }
    // The values sent since the last call.
    std::vector<int> sent() {
        std::vector<int> v = actions->values;
        actions->values.clear();
        return v;
    }
    // The middle of what the player sees of an object, in stage units.
    display::Point middleOf(const display::DisplayObject& o) {
        const display::Rectangle b = o.getBounds(&stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    std::shared_ptr<HudWorld> hudWorld;
    std::shared_ptr<ActionLog> actions;
    std::shared_ptr<display::Quad> beneath;
    int touchesBeneath = 0;
};

}  // namespace test
