#pragma once

#include <windows.h>

namespace lumora {

// The data may hold any coordinates, so arithmetic on them wraps around.

constexpr LONG WrappingDifference(LONG a, LONG b) noexcept {
    return LONG(ULONG(a) - ULONG(b));
}

struct Point {
    LONG x = 0;
    LONG y = 0;

    constexpr Point RelativeTo(Point origin) const noexcept {
        return {WrappingDifference(x, origin.x), WrappingDifference(y, origin.y)};
    }
};

struct Size {
    LONG width = 0;
    LONG height = 0;
};

struct Edges {
    LONG top = 0;
    LONG bottom = 0;
    LONG left = 0;
    LONG right = 0;
};

/// The rectangle that an object takes up.
struct Bounds {
    Point position;
    Size size;

    constexpr Bounds RelativeTo(Point origin) const noexcept { return {position.RelativeTo(origin), size}; }

    /// Moves the top left corner; the right and bottom edges stay.
    constexpr Bounds StartingAt(Point corner) const noexcept {
        const Point shift = corner.RelativeTo(position);
        return {corner, {WrappingDifference(size.width, shift.x), WrappingDifference(size.height, shift.y)}};
    }
};

}  // namespace lumora
