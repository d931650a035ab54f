/*
 * Turns numbers into text with NumberText and passes them to the virtual string SetValue, so a
 * subclass's string override receives them too.
 */
#include "localization/Localized.h"

#include "localization/TextFormat.h"

namespace Zelt::Localization {

void Localized::SetValue(int value) { SetValue(NumberText(value)); }
void Localized::SetValue(std::int64_t value) { SetValue(NumberText(value)); }
void Localized::SetValue(float value) { SetValue(NumberText(value)); }
void Localized::SetValue(double value) { SetValue(NumberText(value)); }

} // namespace Zelt::Localization
