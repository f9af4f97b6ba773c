#pragma once
// One row of the friends' leaderboard: on a dark band, the rank, the friend's picture at its own
// size (an empty cell without one), the name and the score.
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

namespace Vx {

class UcLeaderBoardScoreItem : public display::DisplayObjectContainer {
  public:
    static constexpr double kHeight = 64;

    // `picture` may be null.
    UcLeaderBoardScoreItem(int rank, double score, std::string name, display::TexturePtr picture);

    std::shared_ptr<display::TextField> txtRank, txtName, txtScore;
};

// A number as its plain text: no fraction when it has none, no grouping.
std::string NumberText(double value);

}  // namespace Vx
