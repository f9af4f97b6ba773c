#pragma once
// Sizes of the interface in units of the logical screen. A card of a menu list is 460 × 122: an
// 88-wide picture cell, a 220-wide text block 16 right of the picture, and an 88-wide button cell.

namespace Vx {

struct CssSize {
    static constexpr double PanelBaseWidth = 526;
    static constexpr double PanelBase_HeaderHeight = 56;
    static constexpr double Shop_TabBarWidth = 330;
    static constexpr double Shop_TabBarHeight = 48;
    static constexpr double Shop_ItemBaseWidth = 460;
    static constexpr double Shop_ItemBaseHeight = 122;
    static constexpr double Shop_ItemImageWidth = 88;
    static constexpr double Shop_ItemImageHeight = 122;
    static constexpr double Shop_ItemCenterWidth = 220;
    static constexpr double Shop_ItemCenterHeight = 122;
    static constexpr double Shop_ItemButtonWidth = 88;
    static constexpr double Shop_ItemButtonHeight = 122;
    static constexpr double Shop_InAppPurchase_ItemImageWidth = 122;
    static constexpr double Shop_InAppPurchase_ItemImageHeight = 122;
    // Side of a friend's picture on the leaderboard.
    static constexpr unsigned Fb_SizePictureLeaderBoard = 48;
};

}  // namespace Vx
