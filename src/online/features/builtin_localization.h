#pragma once

#include <map>

#include "engine/core/component.h"

namespace drav::Velmora {

struct LocalizedObject {
    std::string _key, _eng, _kor, _zho;
};

/// The SDK's own texts, from the config asset "BuiltinLocalization".
class BuiltinLocalization {
public:
    static const BuiltinLocalization* Instance();
    BuiltinLocalization();

    /// The text in the device's language; the key itself when there is none.
    std::string GetValue(const std::string& key) const;

private:
    std::map<std::string, LocalizedObject> _localizedTable;
};

/// Fills the text of its object from the SDK's own texts.
class TextLocalizer : public Component {
public:
    std::string _key;

private:
    // On waking too, or the key would show for the frame before the start.
    void OnAwake() override { Fill(); }
    void OnStart() override { Fill(); }
    void Fill();
};

}  // namespace drav::Velmora
