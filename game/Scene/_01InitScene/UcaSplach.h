// The brand logo of the boot scene: one picture centred on the screen that fades in and out.
#pragma once

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"

namespace Vx {

class UcaSplach : public Ludora::LuUcA {
public:
    // The pack is read once here; not kept.
    UcaSplach(Ludora::LuScene* scene, Ludora::IPackAssets& asset);
};

}  // namespace Vx
