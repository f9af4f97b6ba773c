#pragma once
// Event types raised by the display tree.
#include "platform/runtime/Event.h"

namespace display {

using runtime::Event;
using runtime::EventPhase;
using runtime::ListenerId;
using runtime::Listener;

namespace events {
inline constexpr const char* Added = "added";
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* Removed = "removed";
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* Touch = "touch";
inline constexpr const char* Triggered = "triggered";
inline constexpr const char* Complete = "complete";
inline constexpr const char* Change = "change";
inline constexpr const char* Resize = "resize";
inline constexpr const char* ContextCreated = "context3DCreate";
inline constexpr const char* RootCreated = "rootCreated";
}  // namespace events

class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double seconds) : Event(events::EnterFrame), passedTime(seconds) {}
    double passedTime;
};

}  // namespace display
