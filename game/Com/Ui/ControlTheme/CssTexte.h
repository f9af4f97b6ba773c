#pragma once
// Text sizes of the interface.

namespace Vx {

struct CssTexte {
    static constexpr unsigned H0 = 55;
    static constexpr unsigned H1 = 40;
    static constexpr unsigned H2 = 35;
    static constexpr unsigned Span1 = 20;
    static constexpr unsigned Span2 = 15;
    static constexpr unsigned Span3 = 15;
};

}  // namespace Vx
