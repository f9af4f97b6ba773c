// The two interface debug switches of GlobalConf reach every text field and every centred image of
// the game: the splash, the home scene with all its panels and a survival game with its HUD.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Com/Ui/ControlBaseExt/ImageQuadCentered.h"
#include "game/Global/GlobalConf.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"
#include "game/Scene/_01InitScene/_00InitScene.h"
#include "platform/display/Painter.h"
#include "platform/display/TextField.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

using Vx::GlobalConf;

// Keeps the plain (untextured) quads drawn, as rectangles with their alpha.
class QuadRecorder : public display::NullBackend {
  public:
    struct Plain {
        display::Rectangle rect;
        std::uint8_t alpha;
    };
    QuadRecorder() : NullBackend(800, 600) {}
    void drawTriangles(const std::shared_ptr<display::TextureBase>& texture, display::BlendMode mode,
                       const display::Vertex* v, int count, const int* indices, int indexCount) override {
        NullBackend::drawTriangles(texture, mode, v, count, indices, indexCount);
        if (texture) return;
        for (int i = 0; i + 3 < count; i += 4)
            plain.push_back({{v[i].x, v[i].y, v[i + 3].x - v[i].x, v[i + 3].y - v[i].y}, v[i].a});
    }
    std::vector<Plain> plain;
};

// What the object draws in its own space, without its parents' transform.
std::vector<QuadRecorder::Plain> plainQuadsOf(display::DisplayObject& object) {
    QuadRecorder recorder;
    display::Painter painter(recorder);
    painter.begin({}, std::nullopt, 0);
    object.render(painter);
    painter.finish();
    return recorder.plain;
}

bool has(const std::vector<QuadRecorder::Plain>& quads, display::Rectangle r, std::uint8_t alpha) {
    for (const auto& q : quads) {
        if (q.alpha == alpha && std::abs(q.rect.x - r.x) < 1e-3 && std::abs(q.rect.y - r.y) < 1e-3 &&
            std::abs(q.rect.width - r.width) < 1e-3 && std::abs(q.rect.height - r.height) < 1e-3)
            return true;
    }
    return false;
}

template <class T>
void collect(display::DisplayObject& root, std::vector<T*>& out) {
    if (auto* found = dynamic_cast<T*>(&root)) out.push_back(found);
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(&root);
    if (!container) return;
    for (std::size_t i = 0; i < container->numChildren(); ++i) collect(*container->getChildAt(i), out);
}

class GlobalConfSwitchesTest : public test::HomeTest {
  protected:
    void TearDown() override {
        GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER = false;
        GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED = false;
        splash.reset();
        game.reset();
        HomeTest::TearDown();
    }
    // The scenes of the game, their panels built, none of them shown but the home scene.
    template <class T>
    std::vector<T*> everyOne() {
        if (!game) {
            launch();
            splash = std::make_shared<Vx::_00InitScene>();
            splash->Init();
            game = std::make_shared<Vx::SurvivalSc>("Fulmix");
            game->Init();  // its HUD
        }
        std::vector<T*> out;
        for (display::DisplayObject* scene : {static_cast<display::DisplayObject*>(splash.get()),
                                              static_cast<display::DisplayObject*>(home.get()),
                                              static_cast<display::DisplayObject*>(game.get())})
            collect(*scene, out);
        return out;
    }
    // The next everyOne makes the scenes again.
    void Rebuild() {
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
        frames(1);
        splash.reset();
        game.reset();
        home.reset();
    }
    // As the game does, the switch is written before the scenes are made; then every object of the
    // type shows what the switch adds while it is on, and none does while it is off.
    template <class T>
    void ExpectTheSwitchReachesEachOne(bool& debugSwitch, std::size_t atLeast,
                                       const std::function<bool(T&)>& showsIt,
                                       const std::function<std::string(T&)>& name) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(on ? "on" : "off");
            debugSwitch = on;
            const std::vector<T*> all = everyOne<T>();
            ASSERT_GT(all.size(), atLeast);
            for (T* one : all) EXPECT_EQ(showsIt(*one), on) << name(*one);
            Rebuild();
        }
    }

    std::shared_ptr<Vx::_00InitScene> splash;
    std::shared_ptr<Vx::SurvivalSc> game;
};

TEST_F(GlobalConfSwitchesTest, TheTextBoxSwitchOutlinesEveryTextField) {
    ExpectTheSwitchReachesEachOne<display::TextField>(
        GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER, 100,
        [](display::TextField& field) {
            return has(plainQuadsOf(field), {0, 0, field.boxWidth(), 1}, 255);
        },
        [](display::TextField& field) { return "the text field \"" + field.text() + "\""; });
}

TEST_F(GlobalConfSwitchesTest, TheCentredImageSwitchShowsTheBoxOfEveryCentredImage) {
    // The box is the image's first child.
    ExpectTheSwitchReachesEachOne<Vx::ImageQuadCentered>(
        GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED, 5,
        [](Vx::ImageQuadCentered& image) {
            const display::DisplayObject& box = *image.getChildAt(0);
            return has(plainQuadsOf(image), {0, 0, box.width(), box.height()}, 128);
        },
        [](Vx::ImageQuadCentered& image) {
            return "the image of " + std::to_string(image.getChildAt(0)->width()) + " x " +
                   std::to_string(image.getChildAt(0)->height());
        });
}

}  // namespace
