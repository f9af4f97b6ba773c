/*
 * Lets an object owned elsewhere enter and leave a scene's managed list, found by its address.
 * Joining twice keeps one entry, and leaving when absent changes nothing. Since an entry does not
 * keep its object alive, the object must leave before it is destroyed, or the list holds a
 * dangling pointer.
 */
#include "game/Gll/ObjUtil/SceneList.h"

#include <algorithm>
#include <memory>

namespace Vx {
namespace {

auto find(Ludora::LuScene::ManagedList& list, const Ludora::ISceneManagable* object) {
    return std::find_if(list.begin(), list.end(), [object](const auto& e) { return e.get() == object; });
}

}  // namespace

void JoinSceneList(Ludora::LuScene* scene, Ludora::ISceneManagable* object) {
    if (!scene || !scene->iSceneManagableObjects || !object) return;
    auto& list = *scene->iSceneManagableObjects;
    if (find(list, object) != list.end()) return;
    // Aliasing an empty owner: an entry that refers without owning.
    list.push_back(std::shared_ptr<Ludora::ISceneManagable>(std::shared_ptr<void>(), object));
}

void LeaveSceneList(Ludora::LuScene* scene, const Ludora::ISceneManagable* object) {
    if (!scene || !scene->iSceneManagableObjects) return;
    auto& list = *scene->iSceneManagableObjects;
    auto it = find(list, object);
    if (it != list.end()) list.erase(it);
}

}  // namespace Vx
