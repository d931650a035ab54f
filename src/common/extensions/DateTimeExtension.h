#pragma once

#include "engine/core/DateTime.h"

namespace Zelt::Common::Extensions {

// Midnights of the next daily, weekly (Monday) and monthly periods. The kind of the date is kept.
class DateTimeExtension {
public:
    DateTimeExtension() = delete;

    // Midnight at the start of the next day.
    static Engine::DateTime NextDay(Engine::DateTime date);
    // Midnight at the start of the next Monday: one day ahead from a Sunday, seven from a Monday.
    static Engine::DateTime NextWeek(Engine::DateTime date);
    // Midnight on the first day of the next month.
    static Engine::DateTime NextMonth(Engine::DateTime date);
};

} // namespace Zelt::Common::Extensions
