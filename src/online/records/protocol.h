/*
 * Names the paths that requests are sent to and turns the numeric codes of refused requests into
 * log texts. UserData and UserHistoryData put their saves to `users`, while DravData::RequestError
 * casts the code of an error reply to ErrorCode and logs the text that ErrorText gives for it.
 */
#pragma once

namespace drav {

/// The names of the SDK's requests.
namespace Protocol {
constexpr char version[] = "version";
constexpr char auth[] = "auth/login";
constexpr char users[] = "users";
constexpr char getUsers[] = "users";
constexpr char adTracking[] = "users/set_ad_tracking";
constexpr char postbox[] = "postbox";
constexpr char postboxOpen[] = "postbox/open";
constexpr char notice[] = "notice";
constexpr char time[] = "time";
}  // namespace Protocol

/// Why the server refused a request.
enum class ErrorCode {
    // The values are matched with the number in the reply's `code` field, so they cannot be
    // renumbered on this side alone.
    ServerError = 100,
    Invalid = 200,
    SignedInElsewhere = 9999,
    NotEnoughCurrency = 10000,
    NotEnoughJewels = 10001,
    NotEnoughCoins = 10002,
    NotEnoughEnergy = 10003,
    NoAdsLeft = 10008,
    NotEnoughKeys = 10010,
    NotEnoughUncommonKeys = 10012,
    NotEnoughRareKeys = 10013,
    NotEnoughStones = 10030,
    InvalidBox = 10050,
};

/// The code's text for the log; null for an unknown code.
constexpr const char* ErrorText(ErrorCode code) {
    switch (code) {
        case ErrorCode::ServerError: return "서버 오류";
        case ErrorCode::Invalid: return "서버 검증 오류";
        case ErrorCode::SignedInElsewhere: return "다중접속";
        case ErrorCode::NotEnoughCurrency: return "화폐 부족";
        case ErrorCode::NotEnoughJewels: return "보석 부족";
        case ErrorCode::NotEnoughCoins: return "코인 부족";
        case ErrorCode::NotEnoughEnergy: return "에너지 부족";
        case ErrorCode::NoAdsLeft: return "광고 횟수 부족";
        case ErrorCode::NotEnoughKeys: return "열쇠 부족";
        case ErrorCode::NotEnoughUncommonKeys: return "고급 열쇠 부족";
        case ErrorCode::NotEnoughRareKeys: return "희귀 열쇠 부족";
        case ErrorCode::NotEnoughStones: return "강화석 부족";
        case ErrorCode::InvalidBox: return "유효한 박스(타입 또는 인덱스)가 아님";
    }
    // Reached by a number without an enumerator, such as 0 for no error or 10004, so the caller
    // has to test for null before it logs.
    return nullptr;
}

}  // namespace drav
