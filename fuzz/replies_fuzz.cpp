// The game server's replies, read into the records that the game takes them as. The first byte picks the record.

#include "game_requests.h"
#include "harness.h"
#include "player/player_record_fields.h"

namespace drav::fuzz {
namespace {

template <class... Records>
struct RecordList {
    static constexpr size_t COUNT = sizeof...(Records);

    /// Whether the text reads as the record of that number. What it reads as must read back as it is written.
    static bool Read(size_t number, std::string_view text) {
        size_t at = 0;
        bool read = false;
        ((at++ == number ? void(read = ReadAs<Records>(text)) : void()), ...);
        return read;
    }

    template <class Record>
    static bool ReadAs(std::string_view text) {
        const auto record = TryFromJson<Record>(text);
        if (!record) return false;
        const std::string written = ToJson(*record);
        const auto again = TryFromJson<Record>(written);
        if (!again || ToJson(*again) != written) Fail("a reply does not read back as it is written");
        return true;
    }
};

using Replies =
    RecordList<ResponseError, ResponseVersion, ResponseTime, ResponseNotice, ResponsePostBox, ResponseAuth, ResultData,
               ResponseItem, ResponseUserInfo, ResponseGachaInfo, ResponseProductInfo, ResponseCheckItemInfo,
               ResponseCheckEnergy, ResponseChapterStart, ResponseChapterEnd, ResponseChapterContinue>;

/// What the local server answers to one sitting of the game, after the number of each record that it reads as.
std::vector<std::string> Seeds() {
    SignedInServer server;
    std::vector<std::string> seeds;
    for (const server::Request& request : GameRequests()) {
        if (request.path.starts_with("/content/")) continue;
        const std::string reply = server.Answer(request).body;
        for (size_t number = 0; number < Replies::COUNT; ++number) {
            if (Replies::Read(number, reply)) seeds.push_back(static_cast<char>(number) + reply);
        }
    }
    return seeds;
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0) drav::fuzz::Replies::Read(data[0], drav::fuzz::Text(data + 1, size - 1));
    return 0;
}
