/*
 * Keeps the members in one vector whose order is the chain itself: index 0 leads, and index i - 1
 * is the member ahead of i. Joining and leaving rewrite the follow targets stored in the links,
 * while the per-frame update records heading, gap and link flags and then derives the speed
 * factors from them. That update reads the heading and factor last stored for the member ahead.
 */
#include "game/Gll/ObjUtil/Chain/Chain.h"

#include <algorithm>
#include <cmath>

namespace Vx {
namespace {

// The pool of chain missiles holds 30; the list never grows past it in play.
constexpr std::size_t kUsualMembers = 32;

ChainLink& linkOf(const IChainable& member) {
    return *member.chainLink();
}

}  // namespace

Chain::Chain(const std::shared_ptr<display::DisplayObject>& chainTarget, double distanceChainedDetection,
             double angleChainedDetection)
    : _chainTarget(chainTarget),
      _distanceChainedDetection(distanceChainedDetection),
      _angleChainedDetection(angleChainedDetection) {
    _listIChainable.reserve(kUsualMembers);
}

int Chain::IndexOf(const IChainable* member) const {
    const auto it = std::find(_listIChainable.begin(), _listIChainable.end(), member);
    return it == _listIChainable.end() ? -1 : static_cast<int>(it - _listIChainable.begin());
}

void Chain::AddIChainable(IChainable* member) {
    _listIChainable.push_back(member);
    if (_listIChainable.size() == 1) {
        member->IsHeadOfChain();
        linkOf(*member).target = chainTarget();
    } else {
        member->IsTailOfChain();
        linkOf(*member).target =
            linkOf(*_listIChainable[_listIChainable.size() - 2]).chainLinkDisplayObject();
    }
}

IChainable* Chain::GetPreviousIChainable(const IChainable* member) const {
    const int i = IndexOf(member);
    return i > 0 ? _listIChainable[static_cast<std::size_t>(i - 1)] : nullptr;
}

void Chain::GetDistanceBetweenIChainable(IChainable& member, const IChainable& ahead) {
    const display::Point from = linkOf(member).head()->localToGlobal({0, 0});
    const display::Point to = linkOf(ahead).tail()->localToGlobal({0, 0});
    linkOf(member).distancePreviousChainLink = std::abs(std::hypot(to.x - from.x, to.y - from.y));
}

bool Chain::Aligned(double aheadRotation, double rotation) const {
    // No wrap-around: headings either side of ±π or of 0 never link. NaN fails both tests.
    const bool sameSide = (aheadRotation > 0 && rotation > 0) || (aheadRotation < 0 && rotation < 0);
    // A heading of exactly 0 is on neither side, so it links to nothing, not even another 0. With
    // a link angle of 0.5, headings 0.2 and 0.6 pass.
    return sameSide && std::abs(aheadRotation - rotation) <= _angleChainedDetection;
}

void Chain::UpdateIChainable(IChainable& member, double rotation) {
    ChainLink& link = linkOf(member);
    link.rotation = rotation;
    IChainable* ahead = GetPreviousIChainable(&member);
    // Cleared first, so a member with none ahead, too far away or misaligned ends the update
    // unlinked.
    link.isChained = false;
    if (ahead) {
        ChainLink& aheadLink = linkOf(*ahead);
        GetDistanceBetweenIChainable(member, *ahead);
        if (link.distancePreviousChainLink <= _distanceChainedDetection) {
            if (Aligned(aheadLink.rotation, link.rotation)) {
                link.isChained = true;
                aheadLink.hadChildChained = true;
            }
        } else {
            aheadLink.hadChildChained = false;
        }
    }
    if (!link.isHeadChain) SetFactors(member, ahead);
}

// A follower in range but misaligned matches neither branch and keeps its earlier factors.
void Chain::SetFactors(IChainable& member, const IChainable* ahead) const {
    const ChainLink& link = linkOf(member);
    if (link.isChained) {
        // A linked member has one ahead, so the pointer is not null here. The cap keeps the
        // leader's 1.05 from passing down: at wide gaps the first follower gets 0.95 and the next
        // 0.95 × 0.95 = 0.9025.
        const double f = std::min(ahead->factorSpeedMouvement(), 1.0);
        // With a detection distance of 80, the slower 0.8 applies up to a gap of 50.
        if (link.distancePreviousChainLink > _distanceChainedDetection * 5 / 8)
            member.SetMoveableProps(IMoveable::kKeep, 1.1, IMoveable::kKeep, 0.95 * f);
        else
            member.SetMoveableProps(IMoveable::kKeep, 1, IMoveable::kKeep, 0.8 * f);
    } else if (link.distancePreviousChainLink > _distanceChainedDetection) {
        member.SetMoveableProps(IMoveable::kKeep, kFactorRotationHead, IMoveable::kKeep,
                                kFactorMouvementHead);
    }
}

void Chain::RemoveIChainable(const IChainable* member) {
    const int i = IndexOf(member);
    if (i < 0) return;
    const auto at = static_cast<std::size_t>(i);
    const std::size_t n = _listIChainable.size();
    // Targets are rewritten before the erase, while the indexes still name the old neighbours:
    // take B out of A, B, C and C follows A's sprite. A departing tail has nobody behind to
    // redirect.
    if (at == 0 && n > 1) {
        IChainable* next = _listIChainable[1];
        linkOf(*next).target = chainTarget();
        next->IsHeadOfChain();
    } else if (at > 0 && at < n - 1) {
        linkOf(*_listIChainable[at + 1]).target = linkOf(*_listIChainable[at - 1]).chainLinkDisplayObject();
    }
    _listIChainable.erase(_listIChainable.begin() + i);
}

}  // namespace Vx
