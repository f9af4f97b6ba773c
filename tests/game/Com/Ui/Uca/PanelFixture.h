#pragma once
// The game world entered headless, with taps on its stage and frames saved as pictures.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "framework/Core/Asset/Sfx.h"
#include "platform/display/Engine.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/Stage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

class PanelTest : public WorldTest {
  protected:
    static constexpr int kSlide = 18;  // frames of a panel's 0.3 s move

    void SetUp() override {
        WorldTest::SetUp();
        makeWorld();
        enter();
    }
    display::Stage& stage() { return Ludora::LuLudora::gpu()->stage(); }
    // A finger down and up at one point of the stage, between two frames.
    void tap(double x, double y) {
        stage().touchBegan(1, x, y);
        stage().touchEnded(1, x, y);
    }
    std::shared_ptr<Ludora::Sfx> sound(std::string_view name) { return world->assetGame->GetSfx(name); }
    // Silences the sound, so that `playing` then tells whether something played it.
    void hush(std::string_view name) { sound(name)->stop(); }
    // The world as drawn at scale 1, saved beside the contact sheets.
    void snapshot(const std::string& name) {
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        std::filesystem::create_directories(VX_CONTACT_DIR);
        display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / (name + ".png"));
        SDL_FreeSurface(shot);
    }
};

}  // namespace test
