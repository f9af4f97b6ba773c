/*
 * Starts one download per leaderboard row, writes each picture into the rows of that friend, and
 * succeeds when every download has answered. A failed download counts as an answer too, so missing
 * pictures do not make the operation fail.
 */
#include "game/Dal/Social/OpAsyncFillTexturePicFbUser.h"

#include "game/Dal/Com/Guarded.h"

namespace Vx {

OpAsyncFillTexturePicFbUser::OpAsyncFillTexturePicFbUser(LeaderboardItems items,
                                                         display::TexturePtr placeholder)
    : items_(std::move(items)), placeholder_(std::move(placeholder)) {}

void OpAsyncFillTexturePicFbUser::run() {
    // Starts the count afresh, so that answers of an earlier run are not included.
    answers_ = 0;
    loads_.clear();
    // With no rows no answer would ever arrive to complete the count.
    if (items_.empty()) return succeed();
    for (const auto& row : items_) {
        // Copied for the failure listener, which uses it to find the rows.
        const std::string id = row->fbUserScore.fb_idUser;
        auto load = std::make_shared<OpAsyncLoadBitmap>(row->fbUserScore.fb_pictureUri, id);
        load->succeeded.addOnce([this](const LoadedBitmap& loaded) {
            Guarded("OpAsyncFillTexturePicFbUser",
                    [&] { setPicture(loaded.bitmapNameInstance, loaded.bitmap); });
            counted();
        });
        load->failed.addOnce([this, id](const std::string&) {
            // Without a placeholder a picture that another row's download brought stays.
            if (placeholder_) setPicture(id, placeholder_);
            counted();
        });
        loads_.push_back(load);
    }
    // Started after every row has its download, so that no answer can complete the count early.
    const auto started = loads_;
    // Walks a local copy, which keeps the downloads alive and the loop valid even if an answer
    // during call changes loads_.
    for (const auto& load : started) load->call();
}

void OpAsyncFillTexturePicFbUser::setPicture(const std::string& friendId,
                                             const display::TexturePtr& picture) {
    // Does not stop at the first match: rows with the same friend id all get the picture.
    for (const auto& row : items_)
        if (row->fbUserScore.fb_idUser == friendId) row->texturePic = picture;
}

void OpAsyncFillTexturePicFbUser::counted() {
    // With 3 rows, the third answer ends the operation, whether it brought a picture or a failure.
    if (++answers_ == items_.size()) succeed();
}

}  // namespace Vx
