#pragma once
// Names of the label styles of LabelFactory. Two constants carry a value other than their name
// ("UiPanel_Item_..."); the value is what createLabel knows.

namespace Vx {

struct LabelStyleType {
    static constexpr const char* UiCom_LongButton_Title = "UiCom_LongButton_Title";
    static constexpr const char* UiCom_LongButton_SubTitle = "UiCom_LongButton_SubTitle";
    static constexpr const char* UiCom_CoinValue = "UiCom_CoinValue";
    static constexpr const char* UiPanel_ShopItem_Title = "UiPanel_Item_Title";
    static constexpr const char* UiPanel_ShopItem_Span = "UiPanel_Item_Span";
    static constexpr const char* UiPanel_ButtonLong_Span = "UiPanel_ButtonLong_Span";
    static constexpr const char* UiCom_InGame_Counter = "UiCom_InGame_Counter";
};

}  // namespace Vx
