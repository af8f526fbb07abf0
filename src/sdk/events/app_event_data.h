#pragma once

#include "engine/services/event_sdks.h"
#include "sdk/events/app_event_name.h"

namespace drav::Velmora {

enum class PrimitiveType { _none, _int, _float, _string };

/// One parameter of an app event.
struct AppEventElement {
    using Value = std::variant<int, float, std::string>;

    const Value& GetValue() const { return _value; }
    /// Never `_none`.
    PrimitiveType DataType() const { return static_cast<PrimitiveType>(_value.index() + 1); }
    std::string ValueText() const;

    std::string _eventName;
    Value _value;
};

/// One app event: a name, a number that the services add up, and parameters in order.
class AppEventData {
public:
    AppEventData() = default;
    AppEventData(std::string_view eventName, float valueToSum) : _eventName(eventName), _valueToSume(valueToSum) {}

    std::string _eventName;
    float _valueToSume = 0;

    /// The first value given for a name is the one that stays.
    AppEventData& Append(std::string_view name, AppEventElement::Value value);

    const std::vector<AppEventElement>& Elements() const { return _appEventElements; }
    int Count() const { return static_cast<int>(_appEventElements.size()); }
    /// Throws `std::out_of_range`.
    const AppEventElement& operator[](int index) const { return _appEventElements.at(static_cast<std::size_t>(index)); }

    /// "ValueToSum", and then the parameters.
    EventParameters<FirebaseSdk::Value> ToFireBaseEvent() const;

private:
    std::vector<AppEventElement> _appEventElements;
};

}  // namespace drav::Velmora
