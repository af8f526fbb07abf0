#pragma once

#include "player/game_protocol.h"

#include <string>

namespace drav {

/// What the user record and the shop table say about one chest right now.
struct ChestOffer {
    explicit ChestOffer(ChestKind chest);

    /// How it is paid for when it is not free.
    ChestPayment PaidWith() const { return keys > 0 ? ChestPayment::Key : ChestPayment::Jewels; }
    /// The keys held, and the one that an opening takes.
    std::string KeysText() const;

    bool isFree;
    int keys;
    /// In jewels.
    int price;
};

}  // namespace drav
