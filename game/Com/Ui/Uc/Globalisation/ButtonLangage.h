#pragma once
// A flag button of the language scene, keeping the language code it stands for.
#include <string>

#include "game/Com/Ui/ControlBase/ButtonTexture.h"

namespace Vx {

class ButtonLangage : public ButtonTexture {
  public:
    // A tap stores the code in the profile, asks for its translation and opens the home scene.
    ButtonLangage(std::string langagetype, display::TexturePtr texture);

    const std::string& langagetype() const { return _langagetype; }

  private:
    void OnChoose();

    std::string _langagetype;
};

}  // namespace Vx
