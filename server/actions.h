#pragma once

// What a signed-in player can ask for. An action changes the account and returns its reply, or throws `Refusal` or
// `JsonError`, in which case the account is not saved.

#include <random>

#include "engine/serial/json_value.h"
#include "server/account.h"
#include "server/refusal.h"

namespace drav::server {

struct Call {
    Account& account;
    const JsonValue& body;
    const ReadSeverData& tables;
    int now;
    std::mt19937& random;

    const Shop& Offer(int rowNumber) const;

    /// The account as it is now, in each of the shapes that replies share.
    ResponseUserInfo UserInfo() const;
    ResponseProductInfo ProductInfo(const UserProduct_info& product) const;
};

using Action = std::string(Call& call);

/// The reply to a request that has nothing to report.
constexpr char DONE[] = "{}";

Action GetUser, SaveUser, CheckEnergy, AddEnergy, BuyProduct, AnswerSurvey, TrackAd, GetPosts, OpenPosts;
Action GetItems, SaveItems, OpenChest, ExpandInventory, Enhance, Dismantle, Fuse;
Action StartChapter, EndChapter, ContinueChapter;

}  // namespace drav::server
