#pragma once
// The coin balance: the count in a "UiCom_CoinValue" label with the coin picture 4 right of the
// label's box, centred on its height. It rewrites the count on every "OnCoinsValueChanged" of the
// profile's event source until it is disposed. Takes no touches.
#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Event.h"

namespace Vx {

class UcTpirseBig : public display::DisplayObjectContainer {
  public:
    static constexpr const char* OnCoinsValueChanged = "OnCoinsValueChanged";

    // `uiCom`: the "UiCom" atlas (its "Item_Coin"). `coinEvents` raises OnCoinsValueChanged and must
    // outlive the widget's disposal; `coinCount` reads the balance at each event.
    UcTpirseBig(const display::TextureAtlas& uiCom, runtime::EventDispatcher& coinEvents,
                std::function<double()> coinCount);

    // The home screen shows the balance in the screen's top-right corner; whatever else stands in
    // that corner keeps below cornerBottom(), in game units from the screen's top.
    static constexpr double kCornerScale = 0.65, kCornerMargin = 10;
    void placeInCorner();
    static double cornerBottom();

    display::TextField& label() { return *label_; }
    void dispose() override;

  private:
    void refresh();

    std::shared_ptr<display::TextField> label_;
    runtime::EventDispatcher* coinEvents_;
    std::function<double()> coinCount_;
    runtime::ListenerId listener_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Vx
