#pragma once
// A fixed number of objects of one class, all made with the pool; a spawn revives the first dead
// one in creation order. The pool never grows: when every object is alive, a request gets null.
// Which objects are free is read from their `isAlive` at every lookup, so nothing is allocated
// after construction.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/Extension/Optimization/PoolObject/IPoolable.h"

namespace Ludora {

// A class handed over as a value: how to make one instance from the captured arguments, and
// whether its instances are poolable. Naming a class that is not poolable is allowed here; the
// pool refuses it when it is built.
class PoolClass {
  public:
    // The arguments are copied once; every instance receives the same values, so shared objects
    // (scene, physics space, force model) are shared by every instance.
    template <class T, class... Args>
    static PoolClass Of(Args... args) {
        PoolClass c;
        if constexpr (std::is_base_of_v<IPoolable, T>) {
            c.make_ = [args...]() -> std::shared_ptr<IPoolable> { return std::make_shared<T>(args...); };
        }
        return c;
    }
    bool implementsIPoolable() const { return static_cast<bool>(make_); }

  private:
    friend class Pool;
    std::function<std::shared_ptr<IPoolable>()> make_;
};

class Pool {
  public:
    static constexpr std::string_view kNotPoolableMessage =
        "the class of Object don't implents the IPoolable interface";

    // Makes `number` instances (none for 0 or less), each dead. Throws std::invalid_argument with
    // kNotPoolableMessage, before making anything, when the class is not poolable.
    Pool(const PoolClass& type, int number);

    // The same, with the class checked at compile time.
    template <class T, class... Args>
    static Pool Of(int number, Args... args) {
        static_assert(std::is_base_of_v<IPoolable, T>,
                      "the class of Object don't implents the IPoolable interface");
        return Pool(PoolClass::Of<T>(std::move(args)...), number);
    }

    Pool(Pool&&) noexcept = default;
    Pool& operator=(Pool&&) noexcept = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Every object, alive or dead, in creation order; the pool owns them and its length never changes.
    const std::vector<std::shared_ptr<IPoolable>>& iPoolableObjects() const { return objects_; }

    // The first dead object, or null; changes nothing.
    std::shared_ptr<IPoolable> GetOneDieObject() const;
    // The first dead object, born (SetBornProperties, then alive), or null.
    std::shared_ptr<IPoolable> SpawnOneObject();
    // The first alive object, or null; changes nothing.
    std::shared_ptr<IPoolable> GetOneAliveObject() const;

  private:
    std::shared_ptr<IPoolable> firstWithAlive(bool alive) const;

    std::vector<std::shared_ptr<IPoolable>> objects_;
};

}  // namespace Ludora
