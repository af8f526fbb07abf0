/*
 * Spells type names as the stream does when storing, and matches them again when loading. The
 * names built here carry the full library text, while the check strips that text from both names,
 * so a generic type written against another library version still matches.
 */
#include "foundation/nrbf/nrbf_mapping.h"

namespace drav::nrbf {
namespace {

constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// A library stands between a comma that does not begin another argument and the next closing bracket.
std::string WithoutLibraries(std::string_view name) {
    std::string bare;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ',' && name.substr(i, 2) != ",[") i = name.find(']', i);
        if (i == name.npos) break;
        bare += name[i];
    }
    return bare;
}

}  // namespace

std::string ArgumentName(const Type& type) {
    return "[" + type.name + ", " + std::string(type.binary == BinaryType::Class ? LIBRARY : SYSTEM_LIBRARY) + "]";
}

Type ArrayTypeOf(const Type& elements) {
    // Primitive and string arrays have type codes of their own, so they go without a name.
    if (elements.binary == BinaryType::Primitive) return {BinaryType::PrimitiveArray, {}, elements.primitive};
    if (elements.binary == BinaryType::String) return {BinaryType::StringArray};
    return {elements.binary, elements.name + "[]"};
}

bool IsOfType(const Value& value, const Type& type) {
    if (type.binary == BinaryType::Primitive)
        return value.kind == Value::Kind::Primitive && value.type.primitive == type.primitive;
    if (type.binary == BinaryType::String) return value.kind == Value::Kind::String;
    // The kind is tested first because `info` is dereferenced next.
    return value.kind == Value::Kind::Class && WithoutLibraries(value.info->type.name) == WithoutLibraries(type.name);
}

ClassBuilder& ClassBuilder::Add(std::string_view name, Type type, Value value) {
    _info.memberNames.emplace_back(name);
    _info.memberTypes.push_back(std::move(type));
    _members.push_back(std::move(value));
    return *this;
}

}  // namespace drav::nrbf
