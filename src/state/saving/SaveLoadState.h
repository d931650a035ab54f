#pragma once

namespace Zelt::Saving {

// Outcomes of a storage operation. "InitializetionError" is spelled as the framework has it.
enum class SaveLoadState {
    InitializetionError = 0,
    AuthenticationError = 1,
    OpenFileError = 2,
    WrittenError = 3,
    ReadError = 4,
    Success = 5,
};

} // namespace Zelt::Saving
