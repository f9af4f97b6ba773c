/*
 * Reads the variant payload by type and renders a chain of errors as one line.
 */
#include "game/Dal/Com/ComError.h"

namespace Vx {

const ComError* ComError::cause() const {
    auto* p = std::get_if<std::shared_ptr<const ComError>>(&data_);
    return p ? p->get() : nullptr;
}

const runtime::Event* ComError::event() const {
    auto* p = std::get_if<std::shared_ptr<const runtime::Event>>(&data_);
    return p ? p->get() : nullptr;
}

std::string ComError::toString() const {
    std::string data = "null";
    // Recurses through earlier errors: B caused by A gives "message : B ;data : message : A ;data
    // : null".
    if (const ComError* c = cause()) data = c->toString();
    if (const runtime::Event* e = event()) data = e->toString();
    return "message : " + message_ + " ;data : " + data;
}

}  // namespace Vx
