#pragma once
// An animated UI component: a scene sprite with a shown look and a hidden look (property name to
// value), between which it moves at once or by a tween on its scene's animation clock, announcing
// the start and the end of each animated move with a LuUcAEvent. Every panel derives from it.
//
// A running tween is never stopped or replaced: a call while one runs starts another beside it,
// each runs its own completion step, and the last to end decides the final state.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/Core/LuSprite.h"

namespace Ludora {

struct LuUcAStateType {
    static constexpr int appears = 1;
    static constexpr int appeared = 2;
    static constexpr int dissapears = 3;
    static constexpr int dissapeared = 4;
};

class LuUcA : public LuSprite {
  public:
    // Display property names ("alpha", "x", "scaleX", "visible" as 0 or 1, ...) to values.
    using Properties = std::map<std::string, double, std::less<>>;
    static constexpr std::string_view kBadPropertiesMessage =
        "one of the display Object Properties dictionnary is incorrect";

    // Applies the hidden set and then the shown set, both empty: state appeared, visible, touchable.
    explicit LuUcA(LuScene* scene);

    Properties DisplayProperties;
    Properties HideProperties;
    // Seconds of the scene's animation clock; transitions by name. A tween takes the values
    // current when it is made.
    double TweenAnimationTimeAppear = 0.3;
    double TweenAnimationDelayAppear = 0;
    std::string TweenTransitionAppear = "easeOutBack";
    double TweenAnimationTimeHide = 0.3;
    double TweenAnimationDelayHide = 0;
    std::string TweenTransitionHide = "easeOutBack";
    bool manageVisibility = true;
    std::function<void()> functionCallBack_Appears_OnComplete;
    std::function<void()> functionCallBack_Dissapears_OnComplete;

    int stateType() const { return state_; }

    // At once, no event, touchability unchanged, a running tween left running. Throws
    // std::runtime_error (kBadPropertiesMessage, then the cause) on a name the object lacks; the
    // entries before it stay assigned.
    virtual void SetDiplayProperties();
    virtual void SetHideProperties();
    virtual void Appears(std::any data = {});
    virtual void Dissapears(std::any data = {});

  protected:
    virtual void Appears_OnComplete(std::any data = {});
    virtual void Dissapears_OnComplete(std::any data = {});

  private:
    void applyAtOnce(const Properties& set);
    void beginMove(int state, const Properties& set, double seconds, double delay,
                   const std::string& transition, std::function<void()> onEnd);
    void endMove(int state, bool touchable, const std::function<void()>& callback, bool visible,
                 const char* eventType, const std::any& data);
    void notify(const char* type, const std::any& data);

    int state_ = 0;
};

}  // namespace Ludora
