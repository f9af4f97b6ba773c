/*
 * Builds its objects up front and hands them out again by scanning their alive flags, with no
 * separate free list to keep in step.
 */
#include "framework/Extension/Optimization/PoolObject/Pool.h"

#include <stdexcept>
#include <string>

namespace Ludora {

Pool::Pool(const PoolClass& type, int number) {
    if (!type.implementsIPoolable()) throw std::invalid_argument(std::string(kNotPoolableMessage));
    if (number <= 0) return;
    objects_.reserve(static_cast<std::size_t>(number));
    for (int i = 0; i < number; ++i) {
        objects_.push_back(type.make_());
        // Marked dead whatever state the constructor left, so the first spawn can find it.
        objects_.back()->setIsAlive(false);
    }
}

// A linear scan from the front, so low positions are reused first.
std::shared_ptr<IPoolable> Pool::firstWithAlive(bool alive) const {
    for (const auto& object : objects_)
        if (object->isAlive() == alive) return object;
    return nullptr;
}

std::shared_ptr<IPoolable> Pool::GetOneDieObject() const {
    return firstWithAlive(false);
}

std::shared_ptr<IPoolable> Pool::GetOneAliveObject() const {
    return firstWithAlive(true);
}

std::shared_ptr<IPoolable> Pool::SpawnOneObject() {
    std::shared_ptr<IPoolable> object = GetOneDieObject();
    if (!object) return nullptr;
    // Runs while the object is still dead; if it throws, the object remains available.
    object->SetBornProperties();
    object->setIsAlive(true);
    return object;
}

}  // namespace Ludora
