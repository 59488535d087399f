#pragma once

#include <array>

namespace rollwell {

// Inside the rules a seat is its index, 0 to 5. The player reads the seats as
// 1 to 6, and the texts, the tools and the player's files write them so:
// seatNumber and seatOfNumber convert where a seat is shown or read.
inline constexpr int seatCount = 6;
// The human's seat (and the seat on show) before a seat is taken.
inline constexpr int noSeat = -1;

constexpr bool isSeatIndex(int seat) { return seat >= 0 && seat < seatCount; }
constexpr int seatNumber(int seat) { return seat + 1; }
constexpr int seatOfNumber(int number) { return number - 1; }

template <class T>
using PerSeat = std::array<T, seatCount>;

}  // namespace rollwell
