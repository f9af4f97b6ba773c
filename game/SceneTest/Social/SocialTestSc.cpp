/*
 * Chains three asynchronous operations: sign-in, friends' scores, then their pictures. The success
 * handler of each of the first two starts the next, and a failure there ends the chain with a
 * warning. The handlers capture nothing, so they never touch the scene.
 */
#include "game/SceneTest/Social/SocialTestSc.h"

#include <memory>

#include "framework/Debug/LuLogger.h"
#include "framework/Debug/LuTrace.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Dal/Social/OpAsyncFbConnect.h"
#include "game/Dal/Social/OpAsyncFillTexturePicFbUser.h"
#include "game/Dal/Social/OpAsyncGraphRequest.h"
#include "game/Global/GlobalProperties.h"

namespace Vx {
namespace {

constexpr std::string_view kSource = SocialTestSc::kQualifiedName;
constexpr double kPictureSize = 48;

void warn(const ComError& error) {
    Ludora::LuLogger::LogWarning(error.message(), nullptr, kSource);
}

void FillPictures(const services::GraphValue& reply) {
    LeaderboardItems items = LeaderboardItemsFromScores(reply);
    for (const auto& item : items) item->playerRank = 0;  // the rank is not this scene's business
    // The items move into the operation, so the local list must not be used after this line.
    auto fill = std::make_shared<OpAsyncFillTexturePicFbUser>(std::move(items), nullptr);
    // Success and failure trace the same text, so the line only tells that the filling has ended.
    fill->succeeded.addOnce([](const services::NoPayload&) { Ludora::LuTrace::Trace("plll"); });
    fill->failed.addOnce([](const services::NoPayload&) { Ludora::LuTrace::Trace("plll"); });
    fill->call();
}

void AskFriendsScores() {
    auto scores = std::make_shared<OpAsyncFbGetFriendsScoreApp>(kPictureSize);
    scores->succeeded.addOnce(&FillPictures);
    scores->failed.addOnce(&warn);
    scores->call();
}

}  // namespace

void SocialTestSc::Test01() {
    auto connect = std::make_shared<OpAsyncFbConnect>();
    connect->succeeded.addOnce([](const FbUser& user) {
        // Without a player the user is not kept, yet the scores are still requested.
        if (GlobalProperties::player) GlobalProperties::player->playerSavData.fbUser = user;
        Ludora::LuLogger::LogInfo("fb conection succeeded", nullptr, kSource);
        AskFriendsScores();
    });
    connect->failed.addOnce(&warn);
    connect->call();
}

}  // namespace Vx
