#pragma once
// What the gift and the tutorial panels share: an invisible box of the game's size, which gives the
// panel the size of the screen, and a translucent white band across the middle of it; the panel
// hides just above the top edge and shows over the screen. Their armatures come from the pack.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/LuSprite.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "platform/skeleton/Armature.h"

namespace Vx {

struct UcaBand {
    // Game units; the tutorial's steps and the open gift box fit in it.
    static constexpr double kHeight = 260;
    static constexpr std::uint32_t kColor = 0xFFFFFF;
    static constexpr double kAlpha = 0.6;

    // Adds the screen box and the band to the panel and gives the panel its two looks. The band is a
    // sprite of the panel's scene with its top-left corner at the band's (the band's quad is its
    // first child); what it holds is placed in its frame.
    static std::shared_ptr<Ludora::LuSprite> Build(Ludora::LuUcA& panel);
    // The band spans the game's width.
    static double Width();
    // The armature `name` of the pack's atlas `name` and skeleton `name` + "_skeletonXml". Throws
    // std::runtime_error when either is missing or broken.
    static std::shared_ptr<skeleton::Armature> Armature(Ludora::IPackAssets& asset, std::string_view name);
};

}  // namespace Vx
