#pragma once

#include "foundation/singleton.h"
#include "player/game_protocol.h"
#include "player/player_records.h"

namespace drav {

class JsonWriter;

/// The game's requests. A reply updates `GameUserData` before the callback runs; a failure changes nothing.
class DravNetwork : public DontMonoSingleton<DravNetwork> {
public:
    using Done = Callback<bool>;

    void ReqUserData(Done callback = {});
    void ReqSaveTutorialStep(Done callback = {});
    void ReqProductItem(int product, Done callback = {});
    void ReqCheckEnergy(Done callback = {});
    void ReqAddEnergy(int addEnergy, int type, Done callback = {});
    void ReqServey(const std::vector<int>& answers, Done callback = {});

    void ReqItemInfo(Done callback = {});
    /// Stores the order, positions and marks of the item lists.
    void ReqSaveItem(Done callback = {});
    /// Whether the server is known to hold the lists as they are now. Only then does an address name the right item.
    bool AreItemsSaved() const;
    /// Puts back the last lists that the server is known to have held, if any.
    void RestoreHeldLists();

    // These leave it to the caller to make the same change in the item lists.
    void ReqSetItemBox(ChestPayment type, ChestKind boxType, Done callback = {});
    void ReqInventoryUpgrade(Done callback = {});
    void ReqSetDismantle(ItemAddress target, Done callback = {});
    void ReqSetItemLevelUp(ItemAddress target, Done callback = {});
    void ReqSetFusion(ItemAddress target, ItemAddress mat1, ItemAddress mat2, Done callback = {});

    void ReqChapterStart(int chapterID, Done callback = {});
    void ReqChapterEnd(int chapterID, int earningCoin, const std::vector<DropItemData>& dropItems,
                       const std::vector<DropStoneData>& dropStones, Done callback = {});
    void ReqChapterContinue(RevivalType revivalType, Done callback = {});

    // For a developer's buttons.
    void ChapterStartTest() { ReqChapterStart(1); }
    void ChapterEndTest() { ReqChapterEnd(1, 100, {{1, 1}, {2, 1}, {3, 1}}, {{31, 1}, {32, 2}}); }
    void CheckEnergyTest() { ReqCheckEnergy(); }
    void AddEnergyTest() { ReqAddEnergy(1, 1); }

private:
    void OnStart() override;

    /// Registers the handler of a protocol's replies. A reply that lacks one of the `needed` records, or a number of
    /// one, is refused whole: the request fails, and nothing changes.
    template <class Reply>
    void Handle(const char* protocol, void (DravNetwork::*handler)(const Reply&),
                std::initializer_list<std::string_view> needed);
    void PostItemChange(const char* protocol, JsonWriter& body, Done callback, bool useToken = true);
    void TakeItemCounts(const ResponseItem& item);

    void ResCheckUserInfo(const ResponseUserInfo& reply);
    void ResCheckProductInfo(const ResponseProductInfo& reply);
    void ResCheckEnergy(const ResponseCheckEnergy& reply);
    void ResAddEnergy(const ResponseAddEnergy& reply);
    void ResSurvey(const ResponseProductInfo& reply);
    void ResCheckItemInfo(const ResponseCheckItemInfo& reply);
    void ResSetItemBox(const ResponseGachaInfo& reply);
    void ResInventoryMax(const ResponseUserInfo& reply);
    void ResItemDismatle(const ResponseUserInfo& reply);
    void ResSetReinForce(const ResponseUserInfo& reply);
    void ResSetFusion(const ResponseGachaInfo& reply);
    void ResChapterStart(const ResponseChapterStart& reply);
    void ResChapterEnd(const ResponseChapterEnd& reply);
    void ResChapterContinue(const ResponseChapterContinue& reply);

    /// Notes the lists, as they are now in `item`, as the server's.
    void HoldLists(const ResponseItem& item);

    /// The server's item lists as text; empty when they are not known.
    std::string _savedLists;
    /// The last lists that the server was known to hold, with the sort; kept when they are no longer sure.
    std::optional<ResponseItem> _heldLists;
    int _savesUnderWay = 0;
};

}  // namespace drav
