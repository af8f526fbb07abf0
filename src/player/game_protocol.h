/*
 * Names the requests and gives the numbers sent with them; each name serves both to send a request
 * and to register the handler of its reply.
 */
#pragma once

namespace drav {

/// The names of the game's own requests.
namespace Protocol {
constexpr char checkEnergy[] = "users/check_energy";
constexpr char setEnergy[] = "users/set_energy";
constexpr char setProduct[] = "users/set_product";
constexpr char setSurvey[] = "users/set_survey";
constexpr char item[] = "item";
// The trailing slash is part of the name.
constexpr char setItemBox[] = "item/set_itembox/";
constexpr char setInventory[] = "item/set_inventory";
constexpr char setUpgrade[] = "item/set_upgrade";
constexpr char setDismantle[] = "item/set_dismantle";
constexpr char setFusion[] = "item/set_fusion";
constexpr char chapterStart[] = "chapter/start";
constexpr char chapterEnd[] = "chapter/end";
constexpr char chapterContinue[] = "chapter/continue";
}  // namespace Protocol

// These numbers go into the chest request as they are, so they must stay what the server expects.
enum class ChestKind { Normal = 1, Epic = 2 };
enum class ChestPayment { Free = 1, Key = 2, Jewels = 3 };

/// Sent as its number plus one.
enum class RevivalType { AD, Jewel };

constexpr int SURVEY_QUESTIONS = 10;
constexpr int SURVEY_JEWELS = 500;

}  // namespace drav
