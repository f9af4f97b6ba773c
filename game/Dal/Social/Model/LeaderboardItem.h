#pragma once
// One row of the friends' leaderboard. Rows are shared: the picture filling writes into the same
// rows that the panel shows.
#include <memory>
#include <vector>

#include "game/Dal/Social/Model/FbUserScore.h"
#include "platform/display/Texture.h"
#include "platform/services/GraphValue.h"

namespace Vx {

struct LeaderboardItem {
    int playerRank = 0;  // position in the reply, from 1
    FbUserScore fbUserScore;
    display::TexturePtr texturePic;  // none until the picture is filled
};

using LeaderboardItems = std::vector<std::shared_ptr<LeaderboardItem>>;

// One row per entry of a friends' scores reply ("data" list of score and user id, name and
// picture.data.url), in reply order, ranked from 1.
LeaderboardItems LeaderboardItemsFromScores(const services::GraphValue& reply);

}  // namespace Vx
