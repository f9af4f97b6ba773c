/*
 * Builds one fixed-height row from left to right in columns: rank, picture, name, score. The rank,
 * picture and score columns have set widths and the name takes what is left of the card.
 * Everything is placed once in the constructor, so a changed score needs a new row.
 */
#include "game/Com/Ui/Uca/Leaderboard/UcLeaderBoardScoreItem.h"

#include <cstdio>

#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/Uca/Option/UcDarkCard.h"
#include "platform/display/Image.h"

namespace Vx {
namespace {
constexpr double kRankW = 56, kPictureCell = 64, kScoreW = 120;

std::shared_ptr<display::TextField> rowText(double x, double w, std::string text, display::HAlign align) {
    auto t = std::make_shared<BorderTextField>(w, UcLeaderBoardScoreItem::kHeight, std::move(text),
                                               "OpenSansBold", 20, CssColor::White, true);
    t->setHAlign(align);
    t->setAutoScale(true);
    t->setWordWrap(false);
    t->setX(x);
    return t;
}
}  // namespace

std::string NumberText(double value) {
    char text[32];
    // Up to 15 significant digits without trailing zeros: 1500 gives "1500" and 2.5 gives "2.5".
    // From 1e15 upwards the format switches to an exponent, "1e+15". The longest result fits well
    // within the 32 characters.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

UcLeaderBoardScoreItem::UcLeaderBoardScoreItem(int rank, double score, std::string name,
                                               display::TexturePtr picture) {
    const double w = CssSize::Shop_ItemBaseWidth;
    addChild(std::make_shared<UcDarkCard>(w, kHeight, nullptr));
    txtRank = rowText(8, kRankW - 8, std::to_string(rank), display::HAlign::Center);
    addChild(txtRank);
    if (picture) {
        auto image = std::make_shared<display::Image>(std::move(picture));
        // Centres the picture in its cell: one of 48 by 48 lands at x = 56 + 8 = 64, y = 8.
        image->setPosition(kRankW + (kPictureCell - image->width()) / 2, (kHeight - image->height()) / 2);
        addChild(image);
    }
    const double nameX = kRankW + kPictureCell + 8;
    // The name runs from 128 to w - 136 and the score starts at w - 128, which leaves 8 units
    // between them.
    txtName = rowText(nameX, w - nameX - kScoreW - 16, std::move(name), display::HAlign::Left);
    addChild(txtName);
    txtScore = rowText(w - kScoreW - 8, kScoreW, NumberText(score), display::HAlign::Right);
    addChild(txtScore);
}

}  // namespace Vx
