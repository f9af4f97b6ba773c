#pragma once
// The pilot's action codes. Senders send only Move, TurnLeft and TurnRight, and send Move when the
// pilot lets go: the plane keeps the last code until the next one.
namespace Vx {

struct ActionType {
    static constexpr int Move = 0;
    static constexpr int TurnLeft = 1;   // anticlockwise on screen
    static constexpr int TurnRight = 2;  // clockwise on screen
    static constexpr int RollLeft = 3;
    static constexpr int RollRight = 4;
    static constexpr int Fire = 5;
    static constexpr int ObjectPlaced = 6;
};

}  // namespace Vx
