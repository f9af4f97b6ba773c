#pragma once
// Membership of objects in their scene's list of managed objects. The scene's list only refers to
// them (their owner is a pool or the scene itself), so the entries made here own nothing.
#include "framework/Core/ISceneManagable.h"
#include "framework/Core/LuScene.h"

namespace Vx {

// Appends the object unless it is listed already or the scene has ended (no list).
void JoinSceneList(Ludora::LuScene* scene, Ludora::ISceneManagable* object);
// Removes the object's entry, if any.
void LeaveSceneList(Ludora::LuScene* scene, const Ludora::ISceneManagable* object);

}  // namespace Vx
