/*
 * Converts the sample records to and from JSON on top of the base records.
 */
#include "sdk_test_scene/sample_records.h"

#include "engine/serial/record.h"

namespace drav::Velmora {

// Lists the members for the JSON conversion.
BOOST_DESCRIBE_STRUCT(MySpecElement, (), (ball_id, ball_size))
BOOST_DESCRIBE_STRUCT(MyBalInventory, (), ())

bool MySpecData::SetData(int version, std::string text) {
    // Parsed first, so that unreadable text changes neither record.
    const auto data = TryFromJson<MySpecElement>(text);
    if (!data) return false;
    _data = *data;
    return SpecData::SetData(version, std::move(text));
}

void MyUserData::BuildData() {
    UserData::BuildData();
    // Unreadable text gives an empty inventory.
    _data = TryFromJson<MyBalInventory>(GetPrimitiveItemData(1)).value_or(MyBalInventory{});
}

void MyUserData::UpdateItemData() {
    SetPrimitiveItemData(1, ToJson(_data));
}

}  // namespace drav::Velmora
