/*
 * Moves a component between a shown and a hidden set of properties, either at once or through a
 * tween. An animated change sets a moving state, blocks touch and announces its start; when the
 * tween completes, one shared ending sets the final state, runs the callback and announces
 * completion. The direct setters skip the tween, the callback and the events. Visibility follows
 * these changes only while manageVisibility is set.
 */
#include "framework/Extension/Uc/LuUcA.h"

#include <memory>
#include <stdexcept>

#include "framework/Extension/Uc/LuUcAEvent.h"
#include "platform/display/Tween.h"

namespace Ludora {

// The hidden set is applied first and the shown set over it, so a new component ends up in the
// appeared state.
LuUcA::LuUcA(LuScene* scene) : LuSprite(scene) {
    LuUcA::SetHideProperties();
    LuUcA::SetDiplayProperties();
}

void LuUcA::applyAtOnce(const Properties& set) {
    for (const auto& [name, value] : set) {
        // An unknown name throws at once; properties applied before it in the set keep their new
        // values.
        if (!setTweenProperty(name, value))
            throw std::runtime_error(std::string(kBadPropertiesMessage) + "no display property named " +
                                     name);
    }
}

void LuUcA::notify(const char* type, const std::any& data) {
    LuUcAEvent event(type, true, data);
    dispatchEvent(event);
}

void LuUcA::SetDiplayProperties() {
    state_ = LuUcAStateType::appeared;
    applyAtOnce(DisplayProperties);
    if (manageVisibility) setVisible(true);
}

void LuUcA::SetHideProperties() {
    state_ = LuUcAStateType::dissapeared;
    applyAtOnce(HideProperties);
    if (manageVisibility) setVisible(false);
}

void LuUcA::beginMove(int state, const Properties& set, double seconds, double delay,
                      const std::string& transition, std::function<void()> onEnd) {
    state_ = state;
    // Touch stays off for the delay as well as the movement, until endMove decides it.
    setTouchable(false);
    auto tween = std::make_shared<display::Tween>(this, seconds, transition);
    // The start values are read when the tween starts moving, after its delay, not now: a delayed
    // tween starts from wherever the component stands by then.
    tween->setDelay(delay);
    for (const auto& [name, value] : set) tween->animate(name, value);
    // The tween aims at this component and goes quiet once it is destroyed, so `this` stays valid.
    tween->onComplete = std::move(onEnd);
    addLuChild(tween);
}

// The order is visible from outside: the callback already sees the final state and touch setting,
// but visibility changes after it, and listeners to the event see all of these done.
void LuUcA::endMove(int state, bool touchable, const std::function<void()>& callback, bool visible,
                    const char* eventType, const std::any& data) {
    state_ = state;
    setTouchable(touchable);
    // Copied first: the callback may replace itself.
    if (auto call = callback) call();
    if (manageVisibility) setVisible(visible);
    notify(eventType, data);
}

void LuUcA::Appears(std::any data) {
    // Already shown: no tween and no start event, yet the callback and the completion event still
    // run, so a caller waiting for completion is answered.
    if (state_ == LuUcAStateType::appeared) {
        Appears_OnComplete(std::move(data));
        return;
    }
    // The lambda holds its own copy of the data, since the tween completes after this call has
    // returned.
    beginMove(LuUcAStateType::appears, DisplayProperties, TweenAnimationTimeAppear, TweenAnimationDelayAppear,
              TweenTransitionAppear, [this, data] { Appears_OnComplete(data); });
    // Shown at the start so that the movement can be seen; hiding waits for its end instead.
    if (manageVisibility) setVisible(true);
    notify(LuUcAEvent::ON_APPEAR_START, data);
}

void LuUcA::Appears_OnComplete(std::any data) {
    endMove(LuUcAStateType::appeared, true, functionCallBack_Appears_OnComplete, true,
            LuUcAEvent::ON_APPEAR_COMPLETE, data);
}

void LuUcA::Dissapears(std::any data) {
    // The same shortcut as in Appears: completion is reported without a tween or a start event.
    if (state_ == LuUcAStateType::dissapeared) {
        Dissapears_OnComplete(std::move(data));
        return;
    }
    // Visibility stays as it is until the end.
    beginMove(LuUcAStateType::dissapears, HideProperties, TweenAnimationTimeHide, TweenAnimationDelayHide,
              TweenTransitionHide, [this, data] { Dissapears_OnComplete(data); });
    notify(LuUcAEvent::ON_DISSAPEAR_START, data);
}

void LuUcA::Dissapears_OnComplete(std::any data) {
    // Touch remains off after hiding, even when manageVisibility is false and the component stays
    // visible.
    endMove(LuUcAStateType::dissapeared, false, functionCallBack_Dissapears_OnComplete, false,
            LuUcAEvent::ON_DISSAPEAR_COMPLETE, data);
}

}  // namespace Ludora
