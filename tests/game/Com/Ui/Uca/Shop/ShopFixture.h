#pragma once
// The shop in a headless home world: the world entered, helpers to tap what a player sees, to know
// which interface sound played last, to read the shop events sent and to render the screen.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/LuLudora.h"
#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "platform/display/Engine.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/Stage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

class ShopTest : public WorldTest {
  protected:
    static constexpr const char* kSounds[] = {"Bt_In_Mp3_Sfx", "Bt_Out_Mp3_Sfx", "Bt_Lock_Mp3_Sfx",
                                              "Bt_Buy_Mp3_Sfx"};

    // A home world on stage with its first frame run; the profile is set up before.
    Vx::UcaShop& enterHome(double coins = 0) {
        profile().current_NbCoins = coins;
        makeWorld();
        enter();
        frames(1);
        return *world->ucShop;
    }
    Vx::UcaShop& openShop() {
        world->ucShop->Appears();
        frames(20);
        return *world->ucShop;
    }
    display::Stage& stage() { return Ludora::LuLudora::gpu()->stage(); }

    // A finger down and up on the middle of what the player sees of `target`.
    void tap(display::DisplayObject& target) {
        const display::Rectangle b = target.getBounds(&stage());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage().touchBegan(++finger, x, y);
        stage().touchEnded(finger, x, y);
    }
    // The interface sounds now playing, after silencing them all.
    std::vector<std::string> soundsPlaying() {
        std::vector<std::string> on;
        for (const char* name : kSounds)
            if (world->assetGame->GetSfx(name)->playing()) on.push_back(name);
        silence();
        return on;
    }
    void silence() {
        for (const char* name : kSounds) world->assetGame->GetSfx(name)->stop();
    }
    // The log lines that contain `part`, taken out of the trace.
    std::vector<std::string> takeLines(const std::string& part) {
        std::vector<std::string> found, rest;
        for (auto& line : harness->trace)
            (line.find(part) != std::string::npos ? found : rest).push_back(line);
        harness->trace = rest;
        return found;
    }
    std::vector<Vx::InventoryItem>& inventory() { return *profile().vecInventoryItemn; }
    const Vx::InventoryItem* owned(int id) { return Vx::HlpInvotory::GetOne(inventory(), id); }

    // The world at scale 1, saved under the contact folder.
    void shoot(const std::string& name) {
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        std::filesystem::create_directories(VX_CONTACT_DIR);
        display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / name);
        SDL_FreeSurface(shot);
    }

    int finger = 0;
};

}  // namespace test
