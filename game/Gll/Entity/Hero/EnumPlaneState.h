#pragma once
// The hero plane's state and its three independent sub-state slots.
namespace Vx {

// The plane only ever uses Move.
struct EnumPlaneState {
    static constexpr int Init = 0;
    static constexpr int WaitToEnter = 1;
    static constexpr int Born = 2;
    static constexpr int Move = 3;
    static constexpr int Dieing = 4;
    static constexpr int Die = 5;
};

struct EnumPlaneSubStateUnder {
    static constexpr int None = 1;
    static constexpr int Under_Poison = 2;
    static constexpr int Under_Hit = 3;
};

struct EnumPlaneSubStateAttack {
    static constexpr int None = 1;
    static constexpr int Att_Immortal = 2;
    static constexpr int Att_FireGun = 3;
};

// Def_AntiPoison is never set.
struct EnumPlaneSubStateDefense {
    static constexpr int None = 1;
    static constexpr int Def_Shield = 2;
    static constexpr int Def_AntiPoison = 3;
    static constexpr int Def_Inivisble = 4;
    static constexpr int Def_PowerUpPhoenix = 5;
};

}  // namespace Vx
