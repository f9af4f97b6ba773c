#pragma once
// A small armature over a 4 × 2 atlas (red picture "a", blue picture "b", 2 × 2 each):
// root bone at (10, 20) with slot "body" ("a"); bone "hand" 10 along it, turned 90°, with slot
// "tip" ("a" about its centre, then "b"), showing nothing in the setup pose.
#include <SDL.h>

#include <memory>

#include "platform/display/TextureAtlas.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/SkeletonParser.h"

namespace fixture {

inline std::shared_ptr<display::TextureAtlas> atlas() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    return std::make_shared<display::TextureAtlas>(display::Texture::fromSurface(s), R"(<TextureAtlas>
        <SubTexture name="a" x="0" y="0" width="2" height="2"/>
        <SubTexture name="b" x="2" y="0" width="2" height="2"/></TextureAtlas>)");
}

// "Swing": the root turns 0 → 90° over 1 s, twice; the tip shows "a" fading in, then "b" from 0.5 s.
// "Spin": the hand slides 0 → 8 along x over 2 s showing "a", looping. "Rest": a looping still.
inline constexpr const char* kSkeleton = R"(<skeleton version="1">
  <armature name="Arm">
    <bone name="root" x="10" y="20"/>
    <bone name="hand" parent="root" x="10" rotation="90"/>
    <slot name="body" bone="root"><image name="a"/></slot>
    <slot name="tip" bone="hand" displayIndex="-1"><image name="a" pivotX="1" pivotY="1"/><image name="b"/></slot>
    <animation name="Swing" duration="1" playCount="2">
      <bone name="root"><key t="0" rotation="0"/><key t="1" rotation="90"/></bone>
      <slot name="tip"><key t="0" displayIndex="0" alpha="0"/><key t="0.5" displayIndex="1"/><key t="1" alpha="1"/></slot>
    </animation>
    <animation name="Spin" duration="2" playCount="0">
      <bone name="hand"><key t="0" x="0"/><key t="2" x="8"/></bone>
      <slot name="tip"><key t="0" displayIndex="0"/></slot>
    </animation>
    <animation name="Rest" playCount="0"/>
  </armature>
</skeleton>)";

inline skeleton::ArmatureFactory factory() {
    skeleton::ArmatureFactory f;
    f.addSkeletonData(std::make_shared<skeleton::SkeletonData>(skeleton::parseSkeletonText(kSkeleton)));
    f.addTextureAtlas(atlas(), "Arm");
    return f;
}

}  // namespace fixture
