/*
 * Turns the friends' scores reply into shared leaderboard rows, keeping the reply's order without
 * sorting by score.
 */
#include "game/Dal/Social/Model/LeaderboardItem.h"

namespace Vx {

LeaderboardItems LeaderboardItemsFromScores(const services::GraphValue& reply) {
    LeaderboardItems rows;
    for (const services::GraphValue& entry : reply["data"].items()) {
        auto row = std::make_shared<LeaderboardItem>();
        const services::GraphValue& user = entry["user"];
        // Taken before the row is added: with 0 rows the first gets rank 1, with 2 rows the third
        // gets 3. Equal scores still get different ranks.
        row->playerRank = static_cast<int>(rows.size()) + 1;
        row->fbUserScore.fb_idUser = user["id"].asString();
        row->fbUserScore.fb_name = user["name"].asString();
        row->fbUserScore.fb_pictureUri = user.at({"picture", "data", "url"}).asString();
        row->fbUserScore.fb_Score = entry["score"].asNumber();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Vx
