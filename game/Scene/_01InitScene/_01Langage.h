#pragma once
// The language scene, reached from the test-scene chooser: the title "Select your Langage :" and
// eight flags over the blue sea. A flag stores its language in the profile, asks for its
// translation and opens the home scene.
#include <memory>

#include "framework/Core/LuScene.h"
#include "game/Com/Ui/Uc/Globalisation/UcLangageSelect.h"

namespace Vx {

class _01Langage : public Ludora::LuScene {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Scene._01InitScene::_01Langage";

    // Needs the business hub (its pack).
    _01Langage();
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    std::shared_ptr<UcLangageSelect> ucLangageSelect;
};

}  // namespace Vx
