#include "common/extensions/DateTimeExtension.h"

namespace Zelt::Common::Extensions {

namespace {

constexpr int Monday = 1;
constexpr int DaysPerWeek = 7;

} // namespace

Engine::DateTime DateTimeExtension::NextDay(Engine::DateTime date) { return date.Date().AddDays(1); }

Engine::DateTime DateTimeExtension::NextWeek(Engine::DateTime date) {
    int days = (Monday - date.DayOfWeek() + DaysPerWeek) % DaysPerWeek;
    if (days == 0) {
        days = DaysPerWeek;
    }
    return date.Date().AddDays(days);
}

Engine::DateTime DateTimeExtension::NextMonth(Engine::DateTime date) {
    return Engine::DateTime::FromDate(date.Year(), date.Month(), 1, 0, 0, 0, date.Kind()).AddMonths(1);
}

} // namespace Zelt::Common::Extensions
