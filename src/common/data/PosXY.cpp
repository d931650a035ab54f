#include "common/data/PosXY.h"

namespace Zelt::Data {

std::string PosXY::ToString() const { return "x: " + std::to_string(x) + ", y: " + std::to_string(y); }

} // namespace Zelt::Data
