/*
 * Shows a scrolling list whose content is rebuilt by Refresh from the state of the Facebook
 * connection. When the user is already authenticated, Refresh starts a chain: connect, fetch the
 * friends' scores, fill in their pictures, then Refresh again with the rows. The login button
 * enters the same chain through Connect, and a failed connection or score request ends in the
 * error band. The bands, blocks and spacers are built once and put back by later calls, while the
 * rows are made anew. The answers are asynchronous, so their handlers check that the list still
 * exists before they touch it.
 */
#include "game/Com/Ui/Uca/Leaderboard/ListLeaderBoardScore.h"

#include <algorithm>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Debug/LuLogger.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uca/Leaderboard/UcLeaderBoardScoreItem.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/Option/UcDarkCard.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Com/Guarded.h"
#include "game/Dal/Social/OpAsyncFbConnect.h"
#include "game/Dal/Social/OpAsyncFillTexturePicFbUser.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "ListLeaderBoardScore";
constexpr double kBandW = CssSize::Shop_ItemBaseWidth;
namespace ev = services::social_events;

std::shared_ptr<TextFieldExt> band(double height, std::string text, std::uint32_t background) {
    auto b = std::make_shared<TextFieldExt>(static_cast<int>(kBandW), static_cast<int>(height),
                                            std::move(text), "OpenSansBold", 15, CssColor::Black, background);
    b->setWordWrap(false);
    return b;
}

// A light band holding one button in its middle.
std::shared_ptr<display::Sprite> buttonBlock(const std::shared_ptr<ButtonTexture>& button) {
    auto block = std::make_shared<display::Sprite>();
    block->addChild(std::make_shared<display::Quad>(kBandW, 64, CssColor::White));
    // Centres the button in the 64-high band: one 40 high sits at y = 12.
    button->setPosition((kBandW - button->width()) / 2, (64 - button->height()) / 2);
    block->addChild(button);
    return block;
}

std::shared_ptr<display::Quad> spacer() {
    auto s = std::make_shared<display::Quad>(10, 16);
    // Fully transparent, so it only takes up 16 units of height in the list. The login state needs
    // two gaps at once, which is why there are two spacer objects.
    s->setAlpha(0);
    return s;
}

// The social network where this device has it and it offers Facebook; else null.
std::shared_ptr<services::SocialNetwork> facebook() {
    auto social = services::supported(services::Providers::socialNetwork());
    return social && social->isFacebookSupported() ? social : nullptr;
}

void logWarning(const ComError& e) {
    Ludora::LuLogger::LogWarning(e.message(), nullptr, kSource);
}
}  // namespace

// Builds the blocks but shows none of them: the list stays empty until the first Refresh. That
// call cannot be made from here, because the loading path uses weak_from_this, which is empty
// until a shared_ptr owns the object.
ListLeaderBoardScore::ListLeaderBoardScore(double width, double height, Ludora::IPackAssets* asset)
    : _container(std::make_shared<ui::ScrollContainer>(width, height - CssSize::PanelBase_HeaderHeight)),
      _spacer1(spacer()),
      _spacer2(spacer()) {
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    _container->setLayout(MenuListLayout());
    addChild(_container);
    _permissionText = band(96,
                           "To get the leaderboard, the App needs:\n"
                           "  - the read permission to get your profile infos and your best scores\n"
                           "  - the post permission to post your best score\n"
                           "The App don't posts anything on your wall",
                           CssColor::White);
    _permissionText->setFontName("OpenSansRegular");
    _permissionText->setFontSize(13);
    _permissionText->setAutoScale(true);
    _loadingBand = band(40, "Loading ...", CssColor::White);
    _errorBand = band(40, "Error your are not connected", CssColor::Red);
    _unsupportedBand = band(40, "The Facebook connection is not supported", CssColor::Red);
    _btLogin = std::make_shared<ButtonTexture>([this] { OnLogin(); }, requireTexture(*uiCom, "Bt_FbLogin"));
    _btInvite =
        std::make_shared<ButtonTexture>([this] { OnInvite(); }, requireTexture(*uiCom, "Bt_FbAddFriends"));
    _loginBlock = buttonBlock(_btLogin);
    _inviteBlock = buttonBlock(_btInvite);
}

void ListLeaderBoardScore::Refresh(std::optional<LeaderboardItems> listLeaderboardItem, bool asAnError) {
    // The blocks taken out here live on through the member pointers, so a later state can add them
    // again.
    _container->removeItems(false);
    // The error flag is tested first and wins even if rows are passed with it.
    if (asAnError) {
        _container->addItem(_errorBand);
    } else if (listLeaderboardItem) {
        // An empty but present list also comes here: it gives no rows, just the spacer and the
        // invite block, and does not start another load.
        for (const auto& item : *listLeaderboardItem)
            _container->addItem(std::make_shared<UcLeaderBoardScoreItem>(
                item->playerRank, item->fbUserScore.fb_Score, item->fbUserScore.fb_name, item->texturePic));
        _container->addItem(_spacer1);
        _container->addItem(_inviteBlock);
    } else if (const auto social = facebook(); !social) {
        _container->addItem(_spacer1);
        _container->addItem(_unsupportedBand);
    } else if (!social->isFacebookAuthenticated()) {
        _container->addItem(_spacer1);
        _container->addItem(_loginBlock);
        _container->addItem(_spacer2);
        _container->addItem(_permissionText);
    } else {
        _container->addItem(_spacer1);
        _container->addItem(_loadingBand);
        // Comes after the loading band is added, so that whatever Refresh an answer triggers
        // replaces that band. The success path returns with rows and the failure path with the
        // error flag, so neither gets back to this branch and loads again.
        LoadFriendsContentLeaderBoard();
    }
}

void ListLeaderBoardScore::OnLogin() {
    if (SceneContext* context = CurrentSceneContext())
        GAnaliticsWrapper::TrackEventUI(*context, "FbAddConnect");
    // Refresh without rows looks at the connection again. If the user now counts as authenticated,
    // it shows the loading band and starts the score request; otherwise the login block comes
    // back.
    Connect([this] { Refresh(); });
}

void ListLeaderBoardScore::LoadFriendsContentLeaderBoard() {
    Connect([this] {
        Ludora::LuLogger::LogInfo("fb conection succeeded", nullptr, kSource);
        LoadFriendsContentLeaderBoard2();
    });
}

void ListLeaderBoardScore::Connect(std::function<void()> then) {
    // A scale factor of 0 or less is raised to 1 before it is passed on.
    auto connect = std::make_shared<OpAsyncFbConnect>(std::max(1, GlobalProperties::factorScaleResolution));
    // The handlers hold a raw `this`, which does not keep the list alive. The weak pointer tells
    // them whether it still exists; a strong one would hold the list until the answer came.
    const std::weak_ptr<display::DisplayObject> alive = weak_from_this();
    connect->succeeded.add([this, alive, then = std::move(then)](const FbUser& user) {
        if (!alive.lock()) return;
        // The user is stored before the continuation runs, so whatever `then` starts finds the
        // profile up to date.
        KeepUser(user);
        then();
    });
    connect->failed.add([this, alive](const ComError& e) {
        if (alive.lock()) ShowError(e);
    });
    // Called once both handlers are attached, so that an answer given during the call is not
    // missed.
    connect->call();
}

void ListLeaderBoardScore::LoadFriendsContentLeaderBoard2() {
    auto scores = std::make_shared<OpAsyncFbGetFriendsScoreApp>(kPictureSize);
    const std::weak_ptr<display::DisplayObject> alive = weak_from_this();
    scores->succeeded.add([this, alive](const services::GraphValue& reply) {
        if (!alive.lock()) return;
        const LeaderboardItems items = LeaderboardItemsFromScores(reply);
        auto pictures = std::make_shared<OpAsyncFillTexturePicFbUser>(items, nullptr);
        // One handler serves both outcomes: if filling the pictures fails, the rows are still
        // shown, since a row accepts a null picture. The list is captured by value because `items`
        // is local to this reply and gone when the pictures arrive.
        const auto show = [this, alive, items](const services::NoPayload&) {
            if (alive.lock()) Refresh(items);
        };
        pictures->succeeded.add(show);
        pictures->failed.add(show);
        pictures->call();
    });
    scores->failed.add([this, alive](const ComError& e) {
        if (alive.lock()) ShowError(e);
    });
    scores->call();
}

void ListLeaderBoardScore::KeepUser(const FbUser& user) {
    // Without a player there is no profile to hold the user, so nothing is stored or saved, but
    // the caller still goes on to `then`.
    if (!GlobalProperties::player) return;
    GlobalProperties::player->playerSavData.fbUser = user;
    Guarded(kSource, [] {
        if (GlobalProperties::bll) GlobalProperties::bll->SavPlayerdata_Local();
    });
}

void ListLeaderBoardScore::ShowError(const ComError& error) {
    logWarning(error);
    // The error flag makes Refresh skip the connection check, so a failure does not start a new
    // attempt by itself. The next plain Refresh does look at the connection again.
    Refresh(std::nullopt, true);
}

void ListLeaderBoardScore::OnInvite() {
    if (SceneContext* context = CurrentSceneContext())
        GAnaliticsWrapper::TrackEventUI(*context, "FbAddFriend");
    const auto social = facebook();
    if (!social) return;
    // Drops the subscriptions of an earlier invite that has had no answer yet, so that a second
    // tap does not log one outcome twice.
    _inviteOutcome.clear();
    const auto outcome = [this](runtime::Event& e) {
        // The cast gives null for an event of another class, in which case the log line is written
        // with an empty detail.
        const auto* answer = dynamic_cast<const services::SocialEvent*>(&e);
        if (e.type() == ev::InviteCanceled)
            Ludora::LuLogger::LogWarning("The AppInvite Dialog was canceled.", nullptr, kSource);
        else if (e.type() == ev::InviteFailed)
            Ludora::LuLogger::LogError(
                "The AppInvite Dialog has failed:" + (answer ? answer->errorText : std::string()), nullptr,
                kSource);
        else
            Ludora::LuLogger::LogInfo("Successfully posted to AppInvite dialog:" +
                                          (answer ? answer->data.toString() : std::string()),
                                      nullptr, kSource);
        // One answer settles the invite, so the first of the three event types to arrive ends the
        // subscription to all of them.
        _inviteOutcome.clear();
    };
    for (const char* type : {ev::InviteCanceled, ev::InviteFailed, ev::InviteFinished})
        _inviteOutcome.add(social, type, outcome);
    // The subscriptions are in place before the dialog is asked for, so an immediate answer is
    // heard too.
    Guarded(kSource, [&] {
        social->showAppInvite(std::string(GlobalConf::FB_APP_LINK), std::string(GlobalConf::FB_APP_INVITPIC));
    });
}

}  // namespace Vx
