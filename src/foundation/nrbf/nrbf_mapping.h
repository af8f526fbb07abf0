/*
 * Turns C++ objects into value trees and fills C++ objects from a parsed graph, with the C++ type
 * choosing the `Mapping` at compile time. Each mapping names its stream type, stores a value and
 * fills one back. Storing recurses through `ClassBuilder::Add` or through a container's elements.
 * Loading recurses through `Load`, which skips nulls and checks the type before it lets the
 * mapping read anything.
 */
#pragma once

// C++ values to and from the stream's tree: int, float, bool, std::string, std::vector as a list, std::map as a
// dictionary, and described records that have a `STORED_NAME`.

#include <bit>

#include "engine/serial/fields.h"
#include "foundation/nrbf/nrbf.h"

namespace drav::nrbf {

/// Specialise it with the record's full name in the stream, such as "Velmora.PostData".
template <class T>
constexpr std::nullptr_t STORED_NAME = nullptr;

/// "[name, library]", as a generic type names its arguments.
std::string ArgumentName(const Type& type);
Type ArrayTypeOf(const Type& elements);
/// Whether the value is of that type, whatever libraries and versions their names mention.
bool IsOfType(const Value& value, const Type& type);

/// Builds a class's value member by member.
class ClassBuilder {
public:
    explicit ClassBuilder(Type type, bool isValueType = false)
        : _info{.type = std::move(type), .isValueType = isValueType} {}

    ClassBuilder& Add(std::string_view name, Type type, Value value);
    template <class T>
    ClassBuilder& Add(std::string_view name, const T& value);
    // Moves the members out, so call it once per builder: a second value would keep the member
    // names but have no children.
    Value Build() {
        return {
            .kind = Value::Kind::Class, .info = std::make_shared<ClassInfo>(_info), .children = std::move(_members)};
    }

private:
    // Its member names and types run parallel to `_members`. `Graph::Member` finds a name's index
    // and uses it on the children, so the three must grow together, as they do in `Add`.
    ClassInfo _info;
    std::vector<Value> _members;
};

/// A described record.
template <class T>
struct Mapping {
    static Type GetType() { return {BinaryType::Class, STORED_NAME<T>}; }

    static Value Store(const T& record) {
        ClassBuilder object(GetType());
        ForEachField(record, [&](std::string_view name, const auto& field) { object.Add(name, field); });
        return object.Build();
    }

    // Members are looked up by name, so their order in the stream does not matter, and names that
    // the record lacks are ignored.
    static void Fill(Graph& graph, const Value& value, T& record) {
        ForEachField(record, [&](std::string_view name, auto& field) { LoadMember(graph, value, name, field); });
    }
};

/// A null leaves `target` as it is.
template <class T>
void Load(Graph& graph, const Value& value, T& target) {
    if (value.kind == Value::Kind::Null) return;
    // This has to come before `Fill`, because the number and text mappings read `bits` or `text`
    // without looking at the kind.
    Expect(IsOfType(value, Mapping<T>::GetType()), "it is of another type");
    Mapping<T>::Fill(graph, value, target);
}

template <class T>
void LoadMember(Graph& graph, const Value& object, std::string_view name, T& target) {
    // A name that the stream lacks leaves `target` untouched, so a field keeps the value it had
    // before loading.
    if (const Value* member = graph.Member(object, name)) Load(graph, *member, target);
}

template <class T>
ClassBuilder& ClassBuilder::Add(std::string_view name, const T& value) {
    return Add(name, Mapping<T>::GetType(), Mapping<T>::Store(value));
}

// `std::bit_cast` needs both sides to be of one size, so a bool travels as an int: true is stored
// as 1. The float 1.0 is stored as its bit pattern, 0x3F800000, and not as the number 1.
template <class T>
requires std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>
struct Mapping<T> {
    using Word = std::conditional_t<std::is_same_v<T, bool>, int, T>;

    static Type GetType() {
        if constexpr (std::is_same_v<T, int>) return {BinaryType::Primitive, "System.Int32", Primitive::Int32};
        if constexpr (std::is_same_v<T, float>) return {BinaryType::Primitive, "System.Single", Primitive::Single};
        return {BinaryType::Primitive, "System.Boolean", Primitive::Boolean};
    }

    static Value Store(T number) { return {Value::Kind::Primitive, GetType(), std::bit_cast<uint32_t>(Word{number})}; }

    static void Fill(Graph&, const Value& value, T& number) {
        // The upper half of the 64 bits is dropped. For a bool, anything but zero reads as true.
        number = std::bit_cast<Word>(static_cast<uint32_t>(value.bits));
    }
};

template <>
struct Mapping<std::string> {
    static Type GetType() { return {BinaryType::String, "System.String"}; }
    static Value Store(const std::string& text) { return {.kind = Value::Kind::String, .text = text}; }
    static void Fill(Graph&, const Value& value, std::string& text) { text = value.text; }
};

template <class T>
struct Mapping<std::vector<T>> {
    static Type GetType() {
        return {BinaryType::SystemClass,
                "System.Collections.Generic.List`1[" + ArgumentName(Mapping<T>::GetType()) + "]"};
    }

    static Value Store(const std::vector<T>& list) {
        // An array value's type is that of its elements. The type of the array itself is declared
        // by the member that holds it, through `ArrayTypeOf`.
        Value items{Value::Kind::Array, Mapping<T>::GetType()};
        for (const T& element : list) items.children.push_back(Mapping<T>::Store(element));
        const int size = static_cast<int>(list.size());
        return ClassBuilder(GetType())
            .Add("_items", ArrayTypeOf(items.type), items)
            .Add("_size", size)
            .Add("_version", size)
            .Build();
    }

    static void Fill(Graph& graph, const Value& value, std::vector<T>& list) {
        // Stays at -1 when `_size` is missing or null, which the check below refuses.
        int size = -1;
        LoadMember(graph, value, "_size", size);
        const Value* items = graph.Member(value, "_items");
        Expect(items && size >= 0, "a list lacks its items or its size");
        // Asking for `size` elements leaves out the spare capacity that may follow them in
        // `_items`. Elements are appended, so a list that is not empty keeps what it had, and a
        // null element becomes a default one.
        for (const Value* element : graph.Elements(*items, size)) Load(graph, *element, list.emplace_back());
    }
};

template <class K, class V>
struct Mapping<std::map<K, V>> {
    // For string keys and int values this gives "Dictionary`2[[System.String, ...],[System.Int32,
    // ...]]" after the namespace: `ArgumentName` brings the inner brackets. Without the value it
    // names a type that takes the key alone, such as the comparer.
    static Type Generic(const std::string& name, bool withValue = true) {
        const std::string value = withValue ? "," + ArgumentName(Mapping<V>::GetType()) : "";
        return {BinaryType::SystemClass,
                "System.Collections.Generic." + name + "[" + ArgumentName(Mapping<K>::GetType()) + value + "]"};
    }

    static Type GetType() { return Generic("Dictionary`2"); }

    static Value Store(const std::map<K, V>& dictionary) {
        Value pairs{Value::Kind::Array, Generic("KeyValuePair`2")};
        for (const auto& [key, value] : dictionary) {
            // Marked as a value type, so the writer puts each pair inside the array and not behind
            // a reference.
            pairs.children.push_back(ClassBuilder(pairs.type, true).Add("key", key).Add("value", value).Build());
        }
        const int size = static_cast<int>(dictionary.size());
        const Type comparer = Generic("GenericEqualityComparer`1", false);
        ClassBuilder object(GetType());
        object.Add("Version", size).Add("Comparer", comparer, ClassBuilder(comparer).Build()).Add("HashSize", size);
        // An empty dictionary has no such member at all, which `Fill` accepts as no pairs.
        if (size > 0) object.Add("KeyValuePairs", ArrayTypeOf(pairs.type), pairs);
        return object.Build();
    }

    static void Fill(Graph& graph, const Value& value, std::map<K, V>& dictionary) {
        const Value* pairs = graph.Member(value, "KeyValuePairs");
        if (!pairs) return;
        for (const Value* pair : graph.Elements(*pairs)) {
            K key{};
            LoadMember(graph, *pair, "key", key);
            // Indexing creates the entry even if the pair has no value or a null one, which then
            // stays at its default. A repeated key loads into the entry already there.
            LoadMember(graph, *pair, "value", dictionary[key]);
        }
    }
};

}  // namespace drav::nrbf
