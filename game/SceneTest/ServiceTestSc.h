#pragma once
// Base of the service test scenes: plain scenes that draw nothing and drive one online service
// from the debug console's function buttons, reporting as console, log and trace lines.
#include "framework/Core/LuScene.h"

namespace Vx {

class ServiceTestSc : public Ludora::LuScene {
  public:
    static constexpr std::string_view kBackTrace = "function test call by the debug console TestBack";

    // The base, then the scene on the console: its camera on the joystick, its four hooks.
    void Init() override;

    virtual void Test01() {}
    virtual void Test02() {}
    virtual void Test03() {}
    // Writes kBackTrace.
    virtual void TestBack();
};

}  // namespace Vx
