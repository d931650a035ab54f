/*
 * Lists the device kinds and pairs each with its text name.
 */
#pragma once

#include <span>

#include "common/Enums.h"

namespace Zelt::Common {

enum class DeviceType { Null, PC, Android, IOS };

inline std::span<const EnumName<DeviceType>> EnumNames(DeviceType) {
    // Static, because the returned span points into this array after the call.
    static constexpr EnumName<DeviceType> names[] = {
        {DeviceType::Null, "Null"},
        {DeviceType::PC, "PC"},
        {DeviceType::Android, "Android"},
        {DeviceType::IOS, "IOS"},
    };
    return names;
}

} // namespace Zelt::Common
