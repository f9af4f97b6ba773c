/*
 * Steps the start-up scene frame by frame and checks when the loading text shows, when the
 * services hub is created and when the next scene takes over. The fixture puts a recording factory
 * into the static makeNextScene hook, so most tests get a plain scene and can see when and for
 * which build it was requested. startBoot must follow any change to the build flag, the saved
 * language or the hub, since the boot acts on them as its frames run. The last two tests empty the
 * hook to reach the scenes the boot builds by default.
 */
#include "game/Scene/_01InitScene/_00InitScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/Bll/StartUpFixture.h"
#include "framework/Core/LuLudora.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Scene/Home/HomeSc.h"
#include "game/Scene/_01InitScene/UcaSplach.h"
#include "game/SceneTest/SceneTestChooser.h"
#include "tests/framework/Harness.h"

using Vx::_00InitScene;
using Vx::GlobalProperties;

namespace {
class BootTest : public test::StartUpTest {
protected:
    void SetUp() override {
        test::StartUpTest::SetUp();
        harness = std::make_unique<test::Harness>();
        harness->ready();
        _00InitScene::makeNextScene = [this](bool production) {
            ++built;
            builtForProduction = production;
            // Compared at the moment of the call, because the boot scene has been replaced by the
            // time a test could look.
            builtWhileBootCurrent = Ludora::LuLudora::scene() == boot.get();
            next = std::make_shared<Ludora::LuScene>();
            return next;
        };
    }
    void TearDown() override {
        // The hook is static and its function holds this fixture, so it must be emptied before the
        // fixture goes. The scenes are then released ahead of the harness they ran on.
        _00InitScene::makeNextScene = nullptr;
        boot.reset();
        next.reset();
        harness.reset();
        test::StartUpTest::TearDown();
    }
    void startBoot() {
        boot = std::make_shared<_00InitScene>();
        Ludora::LuLudora::setScene(boot);
    }
    void saveLanguage(const char* code) {
        Vx::Bll hub;
        profile().langage = code;
        Ludora::StorageDataManager::Save(profile(), Vx::Bll::SaveFilePath());
        // Dropping the player from memory leaves the save file as the source of the language when
        // the boot starts.
        GlobalProperties::player.reset();
    }

    std::unique_ptr<test::Harness> harness;
    std::shared_ptr<_00InitScene> boot;
    std::shared_ptr<Ludora::LuScene> next;
    int built = 0;
    bool builtForProduction = false, builtWhileBootCurrent = false;
};
}  // namespace

TEST_F(BootTest, ProductionTimelineFromLogoToTheNextScene) {
    startBoot();
    // A frame is a sixtieth of a second: 20 frames give 0.333 s and the 21st gives 0.35 s, so the
    // text is checked on both sides of its start.
    harness->frames(20);  // 0.333 s
    EXPECT_FALSE(boot->textField->visible());
    harness->frame();  // 0.35 s: the loading text shows
    EXPECT_TRUE(boot->textField->visible());
    harness->frames(2);
    EXPECT_FALSE(GlobalProperties::bll);
    harness->frame();  // 0.4 s: the logo is shown: hub, next scene, text hidden, in that frame
    EXPECT_TRUE(GlobalProperties::bll);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(builtForProduction);
    EXPECT_TRUE(builtWhileBootCurrent);
    EXPECT_FALSE(boot->textField->visible());
    EXPECT_EQ(GlobalProperties::bll->globalisationService().requestedLanguage(), "en");
    EXPECT_EQ(GlobalProperties::factorScaleResolution, 1);
    // 24 + 71 = 95 frames, or 1.583 s, is the last frame of the boot scene; the 96th reaches 1.6 s
    // and switches.
    harness->frames(71);  // 1.583 s: fading out
    EXPECT_EQ(Ludora::LuLudora::scene(), boot.get());
    EXPECT_FALSE(boot->textField->visible());
    harness->frame();  // 1.6 s
    EXPECT_EQ(Ludora::LuLudora::scene(), next.get());
    EXPECT_EQ(boot->luSceneState(), Ludora::EnumLuSceneState::END);
    // Two more seconds show that the factory is not called again once the boot has ended.
    harness->frames(120);
    EXPECT_EQ(built, 1);
}

TEST_F(BootTest, SavedLanguageIsAskedForAndNoneMeansEnglish) {
    struct Case {
        const char* saved;
        const char* requested;
    };
    for (const Case& c : {Case{"", "en"}, Case{"none", "en"}, Case{"fr", "fr"}}) {
        SCOPED_TRACE(c.saved);
        saveLanguage(c.saved);
        // A hub that already exists is kept by the boot, so the one from the previous case has to
        // go for a new language to be requested.
        GlobalProperties::bll.reset();
        startBoot();
        harness->frames(24);
        ASSERT_TRUE(GlobalProperties::bll);
        EXPECT_EQ(GlobalProperties::bll->globalisationService().requestedLanguage(), c.requested);
        // 24 + 80 = 104 frames pass the switch at frame 96, so each case finishes its boot before
        // the next begins.
        harness->frames(80);
    }
}

TEST_F(BootTest, DebugBuildIsQuickerAsksNoTranslationAndAnExistingHubIsKept) {
    Vx::GlobalConf::isProdVersion(false);
    auto existing = std::make_shared<Vx::Bll>();
    GlobalProperties::bll = existing;
    startBoot();
    // The debug logo is done after 12 frames, half of the 24 that production takes.
    harness->frames(12);  // 0.2 s
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(builtForProduction);
    EXPECT_EQ(GlobalProperties::bll, existing);
    // The language stays empty: the debug boot neither replaces the hub nor asks it for a
    // translation.
    EXPECT_EQ(existing->globalisationService().requestedLanguage(), "");
    harness->frames(72);  // 1.4 s in all
    EXPECT_EQ(Ludora::LuLudora::scene(), next.get());
}

TEST_F(BootTest, WithoutAFactoryTheSplashLeadsToTheGameWorldOfTheHomeScene) {
    _00InitScene::makeNextScene = nullptr;
    startBoot();
    // 100 frames are just past the production switch at frame 96.
    harness->frames(100);
    auto* home = dynamic_cast<Vx::HomeSc*>(Ludora::LuLudora::scene());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(GlobalProperties::currentBaseGameSc, home);
    EXPECT_EQ(home->backgroudType, "Survival_Fulmix");
    EXPECT_TRUE(home->_plane->isAlive());
}

TEST_F(BootTest, WithoutAFactoryTheDebugSplashLeadsToTheTestSceneChooserAndBuildsNoHome) {
    _00InitScene::makeNextScene = nullptr;
    Vx::GlobalConf::isProdVersion(false);
    startBoot();
    harness->frames(100);
    EXPECT_NE(dynamic_cast<Vx::SceneTestChooser*>(Ludora::LuLudora::scene()), nullptr);
    // The home scene registers itself here when it is built, so null shows that none was made, not
    // even in the background.
    EXPECT_EQ(GlobalProperties::currentBaseGameSc, nullptr);
}
