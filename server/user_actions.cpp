/*
 * Handles the requests about a player's own record: reading and saving it, energy, shop, survey,
 * ads and posts. Handlers take their input from `call.body`, change `call.account` in place and
 * return the reply's text. A failed check throws a Refusal and drops the changes, so a handler may
 * write first and check afterwards, and need not undo a payment.
 */
#include "player/game_protocol.h"
#include "player/player_record_fields.h"
#include "server/actions.h"
#include "tables/data/item_rules.h"

namespace drav::server {
namespace {

constexpr size_t LONGEST_TEXT = 4096;

// The shop table's columns `Type` and `PriceType`, and the `reward_type` of a post.
constexpr int COINS = 1;
constexpr int JEWELS = 2;
constexpr int ENERGY = 3;
// Goods and payments are numbered apart: coins are 1 as goods but 3 as a payment.
constexpr int PAID_WITH_JEWELS = 2;
constexpr int PAID_WITH_COINS = 3;
constexpr int PAID_WITH_AD = 4;

/// Whether the client may write that field of the user record. The SDK saves its coins itself.
bool IsWritable(std::string_view field) {
    // Matched as prefixes, so a new record field that begins with one of these is open to clients
    // without further change.
    constexpr std::string_view PREFIXES[] = {"name", "coin",   "play_count", "tutorial_step",
                                             "item", "record", "idle",       "ad_"};
    return std::ranges::any_of(PREFIXES, [&](std::string_view prefix) { return field.starts_with(prefix); });
}

void WriteUserFields(Call& call) {
    // Walks the record's fields, not the body's: unknown keys are ignored, and fields that the
    // body leaves out keep their values.
    ForEachField(call.account.user, [&]<class Field>(std::string_view name, Field& field) {
        const auto value = call.body.Find(name);
        if (!value || !IsWritable(name)) return;
        ReadJson(*value, field);
        if constexpr (std::is_same_v<Field, int>) {
            Require(field >= 0, "a number is negative");
        } else {
            Require(field.size() <= LONGEST_TEXT, "a text is too long");
        }
    });
}

UserProduct_info Charge(Account& account, const Shop& offer) {
    const int price = static_cast<int>(offer.Price);
    switch (offer.PriceType) {
        case PAID_WITH_JEWELS: account.PayJewels(price); return {.sub_jewel = price};
        case PAID_WITH_COINS: account.PayCoins(price); return {.sub_coin = price};
        case PAID_WITH_AD:
            // Tests before it counts down: with 1 refill left it passes and leaves 0, with 0 it
            // refuses.
            Require(account.energy.energy_ad_count-- > 0, "no ad refill is left today", ErrorCode::NoAdsLeft);
            return {};
    }
    throw Refusal(ErrorCode::Invalid, "that is not for sale");
}

}  // namespace

std::string GetUser(Call& call) {
    return ToJson(call.UserInfo());
}

std::string SaveUser(Call& call) {
    WriteUserFields(call);
    return DONE;
}

std::string CheckEnergy(Call& call) {
    return ToJson(ResponseCheckEnergy{.energy_info = call.UserInfo().energy_info, .serverTime = call.now});
}

/// Type 1 is paid like the ad refill and type 2 like the jewel refill, and gives no more than they do.
std::string AddEnergy(Call& call) {
    const int type = call.body.At("type").AsInt();
    const int amount = call.body.At("add_energy").AsInt();
    Require(type == 1 || type == 2, "there is no such kind of refill");
    const Shop& offer = call.Offer(type == 1 ? ShopRow::AD_ENERGY : ShopRow::JEWEL_ENERGY);
    // Less than the offer's count is allowed but costs the full price.
    Require(amount > 0 && amount <= offer.Count, "the amount is out of range");

    Charge(call.account, offer);
    AddClamped(call.account.energy.energy, amount);
    return CheckEnergy(call);
}

std::string BuyProduct(Call& call) {
    const Shop& offer =
        Found(FindRow(call.tables.Shop, &Shop::Index, call.body.At("index").AsInt()), "there is no such product");
    Require(offer.Type == COINS || offer.Type == ENERGY, "that is bought with a request of its own");

    UserProduct_info product = Charge(call.account, offer);
    (offer.Type == COINS ? product.add_coin : product.add_energy) = offer.Count;
    AddClamped(call.account.user.coin, product.add_coin);
    AddClamped(call.account.energy.energy, product.add_energy);
    return ToJson(call.ProductInfo(product));
}

/// A repeat succeeds without paying, so that a player whose first reply was lost can still close the survey.
std::string AnswerSurvey(Call& call) {
    const auto answers = call.body.At("question").Elements();
    Require(answers.size() == SURVEY_QUESTIONS, "not every question is answered");
    for (const JsonValue& answer : answers)
        Require(answer.AsInt() == 0 || answer.AsInt() == 1, "an answer is not yes or no");

    // The first answer finds 0, leaves 1 and earns the jewels; a later one finds 1 and earns 0.
    const int jewels = std::exchange(call.account.user.survey, 1) == 0 ? SURVEY_JEWELS : 0;
    AddClamped(call.account.user.jewel, jewels);
    return ToJson(call.ProductInfo({.add_jewel = jewels}));
}

std::string TrackAd(Call& call) {
    for (const char* field : {"type", "event_name", "event_value"}) call.body.At(field).AsText();
    return DONE;
}

std::string GetPosts(Call& call) {
    return ToJson(ResponsePostBox{.userPosts = call.account.posts});
}

std::string OpenPosts(Call& call) {
    // Comes before the rewards, since it overwrites the balance: a sent coin count of 500 and a
    // post of 100 coins make 600. The other way round, the reward would be lost.
    WriteUserFields(call);
    for (const JsonValue& id : call.body.At("post_id").Elements()) {
        // A copy, because the erase below removes the row that Found returns. An id listed twice
        // finds no post the second time, which refuses the whole request.
        const PostData post = Found(FindRow(call.account.posts, &PostData::id, id.AsInt()), "there is no such post");
        if (post.reward_type == COINS) AddClamped(call.account.user.coin, post.reward_cnt);
        if (post.reward_type == JEWELS) AddClamped(call.account.user.jewel, post.reward_cnt);
        std::erase_if(call.account.posts, [&](const PostData& other) { return other.id == post.id; });
    }
    return DONE;
}

}  // namespace drav::server
