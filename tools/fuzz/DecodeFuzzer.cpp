// Feeds arbitrary bytes to the save decoding path: the decryption, the JSON reader and the whole
// file decoder must never crash, hang or touch memory they do not own, whatever a file holds.
//
// Random bytes almost never decrypt to JSON, so the same bytes also go to the JSON reader
// directly. Whatever it accepts must survive a round trip: written and read again it gives the
// same record, and writing that gives the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "state/saving/AesEncryption.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoadDataConvertor.h"

namespace {

using Game::Core::GameInfoStateData;
using Game::Core::SaveLoadDataConvertor;

void CheckRoundTrip(const GameInfoStateData& parsed) {
    const std::string json = SaveLoadDataConvertor::ToJson(parsed);
    const std::optional<GameInfoStateData> again = SaveLoadDataConvertor::TryParse(json);
    if (!again || !(*again == parsed) || SaveLoadDataConvertor::ToJson(*again) != json) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const std::optional<std::string> plain = Zelt::Saving::AesEncryption::Decrypt(bytes)) {
        if (const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(*plain)) {
            CheckRoundTrip(*parsed);
        }
        (void)SaveLoadDataConvertor::GetData(*plain);
    }

    if (const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(bytes)) {
        CheckRoundTrip(*parsed);
    }
    (void)SaveLoadDataConvertor::GetData(bytes);

    // The decoder of a whole file: trimming, decryption and parsing together, exceptions caught.
    (void)Game::Core::SaveFileCodec::Decode(bytes);
    return 0;
}
