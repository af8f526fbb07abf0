#pragma once

#include "engine/render/sprite.h"
#include "engine/render/world/material.h"
#include "foundation/singleton.h"

#include <map>

namespace drav {

struct ItemResInfo {
    /// The item's `Name` in the item list.
    std::string _name;
    /// The model that the hero wears; only weapons and helmets have one.
    Template _itemPrefab;
    Sprite _itemSprite;
};

struct ReinForceInfo {
    /// The stone type, 11 to 15.
    int _type = 0;
    Sprite _itemSprite;
};

struct BuffInfo {
    /// The buff row's `Index`.
    int _type = 0;
    Sprite _itemSprite;
};

/// The art that the tables refer to by name or number. A key that has no entry gives null.
class DravRes : public DontMonoSingleton<DravRes> {
public:
    void OnAwake() override;

    const ItemResInfo* GetItemResourceInfo(const std::string& name) const;
    const ReinForceInfo* GetReinForceResourceInfo(int type) const;
    const BuffInfo* GetBuffResourceInfo(int index) const;

    // Set by the first scene.
    std::vector<ItemResInfo> _item;
    std::vector<ReinForceInfo> _reinForce;
    std::vector<BuffInfo> _buff;
    /// For the lobby's preview, then for a run.
    std::vector<Material> _playerHeadMaterial{2};
    std::vector<Material> _playerWeaponMaterial{2};
    /// Backgrounds by grade - 1.
    std::vector<Sprite> _sprGrade;
    Shading _rimShader = Shading::Rim;

private:
    std::map<std::string, ItemResInfo> _itemDic;
    std::map<int, ReinForceInfo> _reinForceDic;
    std::map<int, BuffInfo> _buffDic;
};

}  // namespace drav
