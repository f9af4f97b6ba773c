#pragma once
// A started scene with panels on it; every LuUcAEvent that bubbles up to the scene is logged with
// the panel's state at that moment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LudoraTestStage.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "framework/Extension/Uc/LuUcAEvent.h"

namespace Ludora::fixtures {

// Shown: alpha 1 at x 0; hidden: alpha 0 at x −100. No "visible" entry, so visibility is the
// component's own doing.
class Panel : public LuUcA {
  public:
    explicit Panel(LuScene* scene) : LuUcA(scene) {
        DisplayProperties = {{"alpha", 1}, {"x", 0}};
        HideProperties = {{"alpha", 0}, {"x", -100}};
    }
};

struct Heard {
    std::string type;
    const display::DisplayObject* target;
    int state;
    bool visible;
    bool touchable;
};

class UcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* type : {LuUcAEvent::ON_APPEAR_START, LuUcAEvent::ON_APPEAR_COMPLETE,
                                 LuUcAEvent::ON_DISSAPEAR_START, LuUcAEvent::ON_DISSAPEAR_COMPLETE}) {
            scene->addEventListener(type, [this](runtime::Event& e) {
                auto* panel = dynamic_cast<LuUcA*>(e.target());
                ASSERT_NE(panel, nullptr);
                heard.push_back({e.type(), panel, panel->stateType(), panel->visible(), panel->touchable()});
            });
        }
    }
    std::shared_ptr<Panel> addPanel() {
        auto panel = std::make_shared<Panel>(scene.get());
        scene->addChild(panel);
        return panel;
    }
    std::vector<std::string> heardTypes() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.type);
        return out;
    }

    LudoraTestStage stage;
    std::shared_ptr<LuScene> scene = stage.startScene();
    std::vector<Heard> heard;
};

inline const std::string AS = LuUcAEvent::ON_APPEAR_START;
inline const std::string AC = LuUcAEvent::ON_APPEAR_COMPLETE;
inline const std::string DS = LuUcAEvent::ON_DISSAPEAR_START;
inline const std::string DC = LuUcAEvent::ON_DISSAPEAR_COMPLETE;

}  // namespace Ludora::fixtures
