#pragma once

// How a game extends the SDK's two records.

#include "online/records/user_data.h"
#include "tables/spec_data.h"

namespace drav::Velmora {

struct MySpecElement {
    int ball_id = 0;
    int ball_size = 0;
};

class MySpecData : public SpecData {
public:
    MySpecElement _data;

    bool SetData(int version, std::string text) override;
};

struct MyBalInventory {};

class MyUserData : public UserData {
public:
    MyBalInventory _data;

    /// `_data` is kept in item slot 1.
    void BuildData() override;
    void UpdateItemData();
};

}  // namespace drav::Velmora
