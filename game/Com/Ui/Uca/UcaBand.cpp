/*
 * Builds the layout shared by the band panels, in game units. Build also sets the vertical travel
 * between hidden and shown, and Armature finds an atlas and its skeleton by one common name.
 */
#include "game/Com/Ui/Uca/UcaBand.h"

#include <pugixml.hpp>
#include <string>

#include "framework/Core/LuLudora.h"
#include "framework/Extension/Engine/LuSkeletal.h"
#include "platform/display/Quad.h"

namespace Vx {

double UcaBand::Width() {
    return Ludora::LuLudora::gameWidth();
}

std::shared_ptr<Ludora::LuSprite> UcaBand::Build(Ludora::LuUcA& panel) {
    const double w = Ludora::LuLudora::gameWidth();
    const double h = Ludora::LuLudora::gameHeight();
    auto screen = std::make_shared<display::Quad>(w, h);
    screen->setVisible(false);
    panel.addChild(screen);

    auto band = std::make_shared<Ludora::LuSprite>(panel.parentLuScene());
    auto quad = std::make_shared<display::Quad>(w, kHeight, kColor);
    quad->setAlpha(kAlpha);
    band->addChild(quad);
    // Centres the band: at a game height of 640, y is (640 - 260) / 2 = 190.
    band->setY((h - kHeight) / 2);
    panel.addChild(band);

    // Moving up by the full height puts the panel's bottom edge at 0, so the band is wholly off
    // screen.
    panel.HideProperties["y"] = -h;
    panel.DisplayProperties["y"] = 0;
    return band;
}

std::shared_ptr<skeleton::Armature> UcaBand::Armature(Ludora::IPackAssets& asset, std::string_view name) {
    const std::shared_ptr<pugi::xml_document> skeleton = asset.GettXml(std::string(name) + "_skeletonXml");
    return Ludora::LuSkeletal::CreateSkArmature(name, asset.GetTextureAtlas(name), *skeleton);
}

}  // namespace Vx
