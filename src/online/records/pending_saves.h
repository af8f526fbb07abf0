#pragma once

#include <algorithm>

#include "engine/serial/json_writer.h"

namespace drav::Velmora {

/// Texts by key that wait for the next save, in the order in which their keys were first set.
class PendingSaves {
public:
    using Pair = std::pair<std::string, std::string>;

    void Set(std::string key, std::string value) {
        const auto pair = std::ranges::find(_pairs, key, &Pair::first);
        (pair == _pairs.end() ? _pairs.emplace_back() : *pair) = {std::move(key), std::move(value)};
    }

    void Remove(std::string_view key) {
        std::erase_if(_pairs, [&](const Pair& pair) { return pair.first == key; });
    }

    void Clear() { _pairs.clear(); }
    const std::vector<Pair>& Pairs() const { return _pairs; }

    /// Moves the pairs into the object that `body` has open.
    void WriteAndClear(JsonWriter& body) {
        for (const auto& [key, value] : _pairs) body.Member(key, value);
        Clear();
    }

private:
    std::vector<Pair> _pairs;
};

}  // namespace drav::Velmora
