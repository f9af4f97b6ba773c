/*
 * Reports the version string of the Chipmunk library in use.
 */
#include "platform/physics/Version.h"

#include <chipmunk/chipmunk.h>

namespace physics {

std::string_view engineVersion() {
    return cpVersionString;
}

}  // namespace physics
