/*
 * Makes saves fail on demand and checks when the player is told, what the notice says and how it
 * behaves on the stage. A file system that can pretend to be full is installed in LuFile, so that
 * the game's normal save code runs unchanged and its error leads to the notice. UcSaveNotice
 * remembers across saves whether a run of failures is under way, so each test starts by ending any
 * such run.
 */
#include "game/Com/Ui/Uc/Com/UcSaveNotice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "framework/Extension/FileStorage/LuFile.h"
#include "framework/Extension/FileStorage/LuFileSystem.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/TextField.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

// The runtime's files, except that writes fail while `full` is set, as on a full disk.
class FillingDisk final : public Ludora::LuFileSystem {
  public:
    bool full = false;
    bool Exists(const std::string& p) override { return real().Exists(p); }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& p) override { return real().Read(p); }
    bool WriteDurably(const std::string& p, std::span<const std::uint8_t> bytes, std::string* why) override {
        // While full is set the real disk is not touched, and why is left as the caller passed it.
        return !full && real().WriteDurably(p, bytes, why);
    }
    bool Rename(const std::string& from, const std::string& to, std::string* why) override { return real().Rename(from, to, why); }

  private:
    // Default() must go on giving the runtime's own files while this disk is installed, or each
    // call would come back here without end.
    static LuFileSystem& real() { return Ludora::LuFileSystem::Default(); }
};

class UcSaveNoticeTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Ludora::LuFile::SetFileSystem(&disk);
        Vx::UcSaveNotice::SaveSucceeded();  // no run of failures left over from another test
    }
    void TearDown() override {
        // LuFile was handed the address of a member, so it must let go before the fixture is
        // destroyed. Doing this first also keeps the base's teardown off the test disk.
        Ludora::LuFile::SetFileSystem(nullptr);
        WorldTest::TearDown();
    }
    // Saves as every save point does; the error's message when it fails, else "".
    std::string save() {
        try {
            Vx::GlobalProperties::bll->SavPlayerdata_Local();
            return "";
        } catch (const std::runtime_error& e) {
            return e.what();
        }
    }
    display::Stage& stage() { return Ludora::LuLudora::gpu()->stage(); }
    std::string textOf(std::size_t child) {
        const auto* card = dynamic_cast<const display::Sprite*>(Vx::UcSaveNotice::shown());
        // A missing notice or a child that is no text field gives "(none)", so a changed card
        // layout fails as a readable mismatch, not a crash.
        const auto* field = card ? dynamic_cast<const display::TextField*>(card->getChildAt(child)) : nullptr;
        return field ? field->text() : "(none)";
    }

    FillingDisk disk;
};

TEST_F(UcSaveNoticeTest, OnlyTheFirstFailureOfARunIsToldAndASuccessEndsTheRun) {
    struct Step {
        bool full;
        bool told;
    };
    // Counted from 0, save 1 is told, 2 and 3 belong to the same run and stay silent, and the
    // success at 4 ends it, so 5 is told again. After the successes at 6 and 7, save 8 starts a
    // third run.
    const Step steps[] = {{false, false}, {true, true},   {true, false},  {true, false}, {false, false},
                          {true, true},   {false, false}, {false, false}, {true, true}};
    int n = 0;
    for (const Step& s : steps) {
        disk.full = s.full;
        EXPECT_EQ(save().empty(), !s.full) << "save " << n;
        EXPECT_EQ(Vx::UcSaveNotice::shown() != nullptr, s.told) << "save " << n;
        // Each notice is taken away at once, so that the next step shows only what it did itself.
        if (display::DisplayObject* notice = Vx::UcSaveNotice::shown()) notice->removeFromParent(true);
        ++n;
    }
}

TEST_F(UcSaveNoticeTest, TheSceneEndsSaveIsToldAboveTheNextSceneWhichStillTakesTouches) {
    makeWorld();
    enter();
    frames(2);
    // Set only once the first world is running, so that the save made when it is replaced is the
    // one that fails.
    disk.full = true;
    makeWorld();
    enter();  // the old world's end saves, and fails
    frames(30);
    const display::DisplayObject* notice = Vx::UcSaveNotice::shown();
    ASSERT_NE(notice, nullptr);
    // Later children are drawn on top, so the last index means nothing covers the notice.
    EXPECT_EQ(stage().getChildIndex(notice), static_cast<int>(stage().numChildren()) - 1);
    EXPECT_EQ(textOf(2), Vx::UcSaveNotice::kTitle);
    // Child 3 holds the reason: it must still name the save file but no longer carry the
    // framework's prefixes.
    const std::string reason = textOf(3);
    EXPECT_NE(reason.find("vx.sav"), std::string::npos) << reason;
    EXPECT_EQ(reason.find(" error : "), std::string::npos) << reason;

    const display::Rectangle box = notice->getBounds(&stage());
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, stage().stageWidth());
    EXPECT_GE(box.y, 0);
    // A touch in the middle of the notice must reach the world below or the stage, never the
    // notice.
    const display::DisplayObject* hit = stage().hitTest({box.x + box.width / 2, box.y + box.height / 2});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(world->contains(hit) || hit == &stage());

    SDL_Surface* shot = display::renderToSurface(stage(), 800, 450, 1);
    ASSERT_NE(shot, nullptr);
    std::filesystem::create_directories(VX_CONTACT_DIR);
    // The picture is kept for people to look at; nothing here compares it.
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / "SaveNotice.png");
    SDL_FreeSurface(shot);

    // At 60 frames a second this is the full showing time, on top of the 30 frames already run.
    frames(static_cast<int>(Vx::UcSaveNotice::kShownSeconds * 60));
    EXPECT_EQ(Vx::UcSaveNotice::shown(), nullptr);  // gone by itself
    disk.full = false;
}

TEST(UcSaveNoticeReason, TheFrameworksPrefixesAreLeftOut) {
    struct Case {
        const char* message;
        const char* reason;
    };
    // Prefixes are removed repeatedly, two in the second case. Cutting at the last " error : "
    // would be wrong: it would shorten the fourth message to "it stays".
    const Case cases[] = {
        {"LuFile.Serialize error : cannot write /d/vx.sav.tmp: No space left on device",
         "cannot write /d/vx.sav.tmp: No space left on device"},
        {"StorageDataManager.Save error : LuFile.Serialize error : Read-only file system",
         "Read-only file system"},
        {"no folder to save in: the user has no home folder",
         "no folder to save in: the user has no home folder"},
        {"a disk error : it stays", "a disk error : it stays"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Vx::UcSaveNotice::PlayerReason(c.message), c.reason) << c.message;
}

}  // namespace
