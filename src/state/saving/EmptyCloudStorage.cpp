/*
 * Answers every load with an empty text and drops every save.
 */
#include "state/saving/EmptyCloudStorage.h"

namespace Zelt::Saving {

void EmptyCloudStorage::Load() { _loaded.Raise(std::string()); }

void EmptyCloudStorage::Save(const std::string&) {}

} // namespace Zelt::Saving
