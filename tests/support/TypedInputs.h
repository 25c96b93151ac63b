#pragma once

#include <array>

// The few texts that every number entry of the four programs is given in the walks of their
// tests (each pasted whole, as the user's paste passes by a box's key filter): a thousands
// separator, a number followed by letters, a fraction, no number at all and a plain digit.
// Each entry stores what it reads them as under its own limits, listed in the same order.
inline constexpr std::array<const char*, 5> TypedInputs = {"1,500", "12abc", "2.5", "abc", "3"};
