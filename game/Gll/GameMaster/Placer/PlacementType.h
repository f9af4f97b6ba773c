#pragma once
// The placement codes of Placer::Place. Callers pass the numbers.
namespace Vx {

struct PlacementType {
    static constexpr int InScreen_Random = 0;
    static constexpr int InScreen_Map2D = 1;  // revived and configured, not moved
    static constexpr int InScreen_Point2D = 2;
    static constexpr int OutScreen_Left = 10;
    static constexpr int OutScreen_Right = 11;
    static constexpr int OutScreen_Top = 12;
    static constexpr int OutScreen_Bottom_Mui = 13;
    static constexpr int OutScreen_LeftOrRight = 14;
    static constexpr int OutScreen_TopOrBottom = 15;
    static constexpr int OutScreen_AllSideRdm = 16;
    static constexpr int OutScreen_Bottom = 17;
    static constexpr int OutScreen_Bottom_Mui2 = 18;
    static constexpr int OutScreen_LeftOrTop = 19;
    static constexpr int OutScreen_RightOrBottom = 20;
};

}  // namespace Vx
