#pragma once

// Fields and enumerators by name, for types declared with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_ENUM.
// Slow to compile: include it from .cpp files and "*_fields.h" headers only.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace drav {

/// Calls `visit(name, field)` for each described field, those of the bases first.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Record>, mod_public | mod_inherited>>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

/// The enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}

/// The enumerator whose name `equal` takes for `name`.
template <class Enum, class Equal = std::equal_to<>>
std::optional<Enum> ParseEnum(std::string_view name, Equal equal = {}) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (equal(name, std::string_view(enumerator.name))) found = enumerator.value;
    });
    return found;
}

}  // namespace drav
