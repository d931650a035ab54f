#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Zelt::Data {

// A cell of a grid. Sums and differences wrap on overflow instead of being undefined.
struct PosXY {
    int x = 0;
    int y = 0;

    constexpr PosXY() = default;
    constexpr PosXY(int newX, int newY) : x(newX), y(newY) {}

    // "x: 1, y: 2"
    std::string ToString() const;

    friend constexpr PosXY operator+(PosXY a, PosXY b) { return PosXY(Wrap(a.x, b.x, 1), Wrap(a.y, b.y, 1)); }
    friend constexpr PosXY operator-(PosXY a, PosXY b) { return PosXY(Wrap(a.x, b.x, -1), Wrap(a.y, b.y, -1)); }
    friend constexpr bool operator==(PosXY, PosXY) = default;

private:
    static constexpr int Wrap(int a, int b, int sign) {
        const auto ua = static_cast<unsigned>(a);
        const auto ub = static_cast<unsigned>(b);
        return static_cast<int>(sign > 0 ? ua + ub : ua - ub);
    }
};

} // namespace Zelt::Data

template <>
struct std::hash<Zelt::Data::PosXY> {
    std::size_t operator()(Zelt::Data::PosXY pos) const noexcept {
        const auto bits =
            (static_cast<unsigned long long>(static_cast<unsigned>(pos.x)) << 32) | static_cast<unsigned>(pos.y);
        return std::hash<unsigned long long>{}(bits);
    }
};
