#pragma once

namespace Zelt::Common::Extensions {

class RandomExtension {
public:
    RandomExtension() = delete;

    // A chance test: true when a uniform int in [x, y) is greater than z.
    static bool IsRandomXYMoreZ(int x, int y, int z);
};

} // namespace Zelt::Common::Extensions
