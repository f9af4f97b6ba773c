#pragma once
// The numeric states of the entities (the hero plane uses EnumPlaneState instead). There is no 2.
namespace Vx {

struct EntityStateType {
    static constexpr int Init = 0;
    static constexpr int Born = 1;
    static constexpr int Dieing = 3;
    static constexpr int Die = 4;
    static constexpr int Living = 5;
    static constexpr int Immortal = 6;
    // An enemy waiting one second before it enters.
    static constexpr int WaitToAppears = 7;
    static constexpr int MoveToTarget = 20;
    static constexpr int MoveCircle = 21;
    static constexpr int MoveSinusoidVertical = 23;
    static constexpr int MoveSinusoidHorizontal = 23;
    static constexpr int Fire = 25;
    static constexpr int Move = 26;
};

}  // namespace Vx
