#include "common/extensions/RandomExtension.h"

#include "engine/core/Random.h"

namespace Zelt::Common::Extensions {

bool RandomExtension::IsRandomXYMoreZ(int x, int y, int z) { return Engine::Random::Shared().Range(x, y) > z; }

} // namespace Zelt::Common::Extensions
