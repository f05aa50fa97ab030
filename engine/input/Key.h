// The keys that the engine reports.
#pragma once

namespace saltmarrow {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Tab, Space, Enter, Escape, Backspace, Delete, Left, Right, Up, Down, Home, End, Backquote, F1,
    LeftShift, RightShift, LeftControl, RightControl,
    Count
};
// clang-format on

} // namespace saltmarrow
