/*
 * Maps genders to their data names; Null comes first and is therefore zero, which Enums::GetType
 * returns for unmatched text.
 */
#pragma once

#include <span>

#include "common/Enums.h"

namespace Zelt::Common {

enum class GenderType { Null, Male, Female };

inline std::span<const EnumName<GenderType>> EnumNames(GenderType) {
    static constexpr EnumName<GenderType> names[] = {
        {GenderType::Null, "Null"},
        {GenderType::Male, "Male"},
        {GenderType::Female, "Female"},
    };
    return names;
}

} // namespace Zelt::Common
