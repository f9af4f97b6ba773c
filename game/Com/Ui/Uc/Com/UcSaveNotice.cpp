/*
 * Turns the first failed save of a run into a card that slides in from above the stage, stays a
 * while and fades out. SaveFailed tests and sets the run flag, strips the message with
 * PlayerReason and hands it to Show, which builds the card and starts its two tweens;
 * SaveSucceeded clears the flag. The flag and a weak pointer to the last card are state shared by
 * the whole program.
 */
#include "game/Com/Ui/Uc/Com/UcSaveNotice.h"

#include <cmath>
#include <memory>

#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "platform/display/Engine.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"

namespace Vx {
namespace {

constexpr double kWidth = 560, kHeight = 86, kTop = 12;
constexpr double kStrip = 8, kPadding = 20;  // the red strip on the left, the text's margin
constexpr double kArriveSeconds = 0.3, kLeaveSeconds = 0.6;

struct Line {
    const char* font;
    double size, y, height;
    bool bold;
};
constexpr Line kTitleLine{"OpenSansBold", 24, 6, 34, true};
constexpr Line kReasonLine{"OpenSansRegular", 16, 40, 42, false};

bool gInFailureRun = false;
// Weak, so that this global does not keep a removed card alive.
std::weak_ptr<display::DisplayObject> gShown;

// The text is 560 - 8 - 2 × 20 = 512 wide. Only a line that is not bold wraps, so the title stays
// on one line and shrinks instead.
std::shared_ptr<display::TextField> Text(const Line& line, std::string text) {
    auto field =
        std::make_shared<BorderTextField>(kWidth - kStrip - 2 * kPadding, line.height, std::move(text),
                                          line.font, line.size, CssColor::White, line.bold);
    field->setHAlign(display::HAlign::Left);
    field->setVAlign(display::VAlign::Top);
    field->setWordWrap(!line.bold);
    field->setAutoScale(true);
    field->setX(kStrip + kPadding);
    field->setY(line.y);
    return field;
}

std::shared_ptr<display::Sprite> Card(std::string reason) {
    auto card = std::make_shared<display::Sprite>();
    auto back = std::make_shared<display::Quad>(kWidth, kHeight, CssColor::Black);
    back->setAlpha(0.94);
    card->addChild(back);
    card->addChild(std::make_shared<display::Quad>(kStrip, kHeight, CssColor::Red));
    card->addChild(Text(kTitleLine, std::string(UcSaveNotice::kTitle)));
    card->addChild(Text(kReasonLine, std::move(reason)));
    card->setTouchable(false);  // the game goes on under it
    return card;
}

// On the stage itself, above the backstage, so that a change of scene does not take it away.
void Show(std::string reason) {
    display::Engine* gpu = Ludora::LuLudora::gpu();
    display::Juggler* clock = Ludora::LuLudora::juggler();
    if (gpu == nullptr || clock == nullptr) return;
    // A card from an earlier run may still be up; it goes first, so that two never overlap.
    if (auto old = gShown.lock()) old->removeFromParent(true);
    auto card = Card(std::move(reason));
    display::Stage& stage = gpu->stage();
    card->setX(std::round((stage.stageWidth() - kWidth) / 2));
    // Starts just above the top edge, at -86 and transparent, and comes down to 12.
    card->setY(-kHeight);
    card->setAlpha(0);
    stage.addChild(card);
    gShown = card;
    clock->tween(card.get(), kArriveSeconds, "easeOut")->animate("y", kTop).fadeTo(1);
    auto leave = clock->tween(card.get(), kLeaveSeconds, "easeIn");
    // The fade waits 6 - 0.6 = 5.4 seconds, so it ends 6 seconds after the card was added.
    leave->setDelay(UcSaveNotice::kShownSeconds - kLeaveSeconds).fadeTo(0);
    // Holds the card weakly, so a waiting tween does not keep alive one already replaced.
    leave->onComplete = [weak = std::weak_ptr<display::DisplayObject>(card)] {
        if (auto shown = weak.lock()) shown->removeFromParent(true);
    };
}

}  // namespace

void UcSaveNotice::SaveSucceeded() {
    gInFailureRun = false;
}

void UcSaveNotice::SaveFailed(std::string_view message) {
    if (gInFailureRun) return;
    gInFailureRun = true;
    Show(PlayerReason(message));
}

display::DisplayObject* UcSaveNotice::shown() {
    auto shown = gShown.lock();
    // A card without a parent has left the stage, even if something still owns it.
    return shown && shown->parent() ? shown.get() : nullptr;
}

std::string UcSaveNotice::PlayerReason(std::string_view message) {
    constexpr std::string_view kMark = " error : ";
    // "A.Load error : B.Read error : disk full" loses two prefixes and becomes "disk full".
    // "Cannot open error : x" stays whole, because the text before the mark holds a space.
    for (std::size_t at = message.find(kMark); at != std::string_view::npos; at = message.find(kMark)) {
        // Only a leading "Class.Method error : " is the framework's; any other text is the reason's own.
        const std::string_view name = message.substr(0, at);
        if (name.empty() || name.find(' ') != std::string_view::npos) break;
        message.remove_prefix(at + kMark.size());
    }
    return std::string(message);
}

}  // namespace Vx
