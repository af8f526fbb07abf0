/*
 * Loads the SDK's own texts from a config asset into a map by key and looks them up in the
 * device's language. `TextLocalizer::Fill` writes what the shared instance finds into the text
 * component of its own object.
 */
#include "online/features/builtin_localization.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/serial/record.h"
#include "engine/ui/text.h"

namespace drav::Velmora {

BOOST_DESCRIBE_STRUCT(LocalizedObject, (), (_key, _eng, _kor, _zho))

namespace {

struct Asset {
    std::vector<LocalizedObject> _localizedRows;
};
BOOST_DESCRIBE_STRUCT(Asset, (), (_localizedRows))

}  // namespace

const BuiltinLocalization* BuiltinLocalization::Instance() {
    return &Engine::Local<BuiltinLocalization>();
}

BuiltinLocalization::BuiltinLocalization() {
    // Of several rows with one key the first stays, since `emplace` leaves an existing entry
    // alone.
    for (const LocalizedObject& row : LoadConfig<Asset>("BuiltinLocalization")._localizedRows)
        _localizedTable.emplace(row._key, row);
}

std::string BuiltinLocalization::GetValue(const std::string& key) const {
    const auto row = _localizedTable.find(key);
    if (row == _localizedTable.end()) return key;
    // The language is asked for on each call. A row whose text is empty in that language gives the
    // empty text, not the key.
    switch (Device::Language()) {
        case SystemLanguage::Korean: return row->second._kor;
        case SystemLanguage::English: return row->second._eng;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return row->second._zho;
        default: return key;
    }
}

void TextLocalizer::Fill() {
    Text* target = Self().Get<Text>();
    if (target && !_key.empty()) target->SetText(BuiltinLocalization::Instance()->GetValue(_key));
}

}  // namespace drav::Velmora
