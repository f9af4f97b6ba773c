#pragma once
// A game mode that carries on after the player has bought a continue.
namespace Vx {

class IContinuable {
  public:
    virtual ~IContinuable() = default;
    virtual void Continu() = 0;
};

}  // namespace Vx
