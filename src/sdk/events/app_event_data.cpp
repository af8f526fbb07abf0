/*
 * Holds an event's parameters as typed values and turns them into what the services take: text
 * through `ValueText`, or typed Firebase parameters through `ToFireBaseEvent`.
 */
#include "sdk/events/app_event_data.h"

#include "engine/serial/number_text.h"

#include <algorithm>

namespace drav::Velmora {

std::string AppEventElement::ValueText() const {
    switch (DataType()) {
        case PrimitiveType::_int: return std::to_string(std::get<int>(_value));
        case PrimitiveType::_float: return NumberText(std::get<float>(_value));
        default: return std::get<std::string>(_value);
    }
}

AppEventData& AppEventData::Append(std::string_view name, AppEventElement::Value value) {
    // A repeated name is dropped without notice, so callers that want their own value must append
    // it before the standard attributes are added.
    if (std::ranges::count(_appEventElements, name, &AppEventElement::_eventName) == 0) {
        _appEventElements.push_back({std::string(name), std::move(value)});
    }
    return *this;
}

EventParameters<FirebaseSdk::Value> AppEventData::ToFireBaseEvent() const {
    EventParameters<FirebaseSdk::Value> parameters{{"ValueToSum", double{_valueToSume}}};
    for (const AppEventElement& element : _appEventElements) {
        // The visit passes on the held type, so an int arrives as a number and not as text.
        std::visit([&](const auto& value) { parameters.emplace_back(element._eventName, value); }, element.GetValue());
    }
    return parameters;
}

}  // namespace drav::Velmora
