/*
 * Hands out kind ids from one atomic counter, starting above the none id.
 */
#include "platform/physics/CallbackType.h"

#include <atomic>

namespace physics {

CallbackType CallbackType::create() {
    static std::atomic<std::uint32_t> next{1};
    return CallbackType(next.fetch_add(1, std::memory_order_relaxed));
}

}  // namespace physics
