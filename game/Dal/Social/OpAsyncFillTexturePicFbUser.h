#pragma once
// Downloads every row's friend picture at once and sets it on every row of that friend; a failed
// download sets the placeholder (or nothing when there is none). Succeeds when every row has had
// its answer, at once for no rows; never fails.
#include <vector>

#include "game/Dal/Com/OpAsyncLoadBitmap.h"
#include "game/Dal/Social/Model/LeaderboardItem.h"

namespace Vx {

class OpAsyncFillTexturePicFbUser
    : public services::AsyncOperation<services::NoPayload, services::NoPayload> {
  public:
    OpAsyncFillTexturePicFbUser(LeaderboardItems items, display::TexturePtr placeholder);

  protected:
    void run() override;

  private:
    void setPicture(const std::string& friendId, const display::TexturePtr& picture);
    void counted();
    LeaderboardItems items_;
    display::TexturePtr placeholder_;
    std::vector<std::shared_ptr<OpAsyncLoadBitmap>> loads_;
    std::size_t answers_ = 0;
};

}  // namespace Vx
