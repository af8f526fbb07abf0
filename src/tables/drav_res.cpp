/*
 * Answers lookups of art by item name, stone type or buff index from maps that `OnAwake` builds
 * out of the public lists. The lists must be filled before `OnAwake` runs, since the maps hold
 * copies and do not see later changes to them.
 */
#include "tables/drav_res.h"

namespace drav {
namespace {

template <class Key, class Entry>
std::map<Key, Entry> IndexBy(const std::vector<Entry>& entries, Key Entry::*key) {
    std::map<Key, Entry> index;
    for (const Entry& entry : entries) {
        // `emplace` keeps the entry that is already there, so of two with one key the first in the
        // list wins and the second is only logged.
        if (!index.emplace(entry.*key, entry).second) Log::Error("리소스가 두 번 등록되었습니다. key : {}", entry.*key);
    }
    return index;
}

template <class Key, class Entry>
const Entry* Find(const std::map<Key, Entry>& index, const Key& key) {
    // Uses `find` because the map is const and a missing key must not add an entry.
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

}  // namespace

void DravRes::OnAwake() {
    DontMonoSingleton::OnAwake();
    _itemDic = IndexBy(_item, &ItemResInfo::_name);
    _reinForceDic = IndexBy(_reinForce, &ReinForceInfo::_type);
    _buffDic = IndexBy(_buff, &BuffInfo::_type);
}

const ItemResInfo* DravRes::GetItemResourceInfo(const std::string& name) const {
    return Find(_itemDic, name);
}

const ReinForceInfo* DravRes::GetReinForceResourceInfo(int type) const {
    return Find(_reinForceDic, type);
}

const BuffInfo* DravRes::GetBuffResourceInfo(int index) const {
    return Find(_buffDic, index);
}

}  // namespace drav
