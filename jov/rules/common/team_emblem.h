// One club emblem as plain data: its badge shape, symbol and two colours (the emblem rules draw it; a lab's settings
// hold it).
#pragma once

#include <string>

namespace quor::jov {

/// One club emblem.
struct TeamLogoSpec {
    std::string shape;      ///< badge shape id (any text; unknown ids draw "shield")
    std::string symbol;     ///< symbol id (any text; unknown ids draw "ball")
    std::string primary;    ///< badge fill colour as written into the SVG
    std::string secondary;  ///< outline colour and symbol fill

    bool operator==(const TeamLogoSpec&) const = default;
};

}  // namespace quor::jov
