#pragma once

// The binary object stream of [MS-NRBF], as a tree of values.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drav::nrbf {

/// A damaged stream, or one that holds another type than was asked for.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    PrimitiveTyped = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullRun256 = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

/// How a member or an element is declared.
struct Type {
    BinaryType binary = BinaryType::Object;
    std::string name;
    Primitive primitive{};  ///< Of a primitive, or of the elements of a primitive array.
};

struct ClassInfo {
    Type type;
    std::vector<std::string> memberNames;
    std::vector<Type> memberTypes;
    bool isValueType = false;
};

struct Value {
    enum class Kind { Null, Reference, Primitive, String, Class, Array };

    Kind kind = Kind::Null;
    Type type;          ///< Of a primitive, or of an array's elements.
    uint64_t bits = 0;  ///< A primitive's bytes, a reference's id, or the length of an array or a run of nulls.
    std::string text;
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> children;  ///< Members or elements.
};

/// The library of the types that are not the system's.
constexpr std::string_view LIBRARY = "Velmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The stream of a tree without references, padded with zeros as the format's usual writer pads its buffer. A null
/// element of an array is written as the run of nulls that it stands for.
std::string Write(const Value& root);

/// A stream that was read. Its methods throw `StreamError` for whatever is not as asked.
class Graph {
public:
    explicit Graph(std::string_view bytes);

    const Value& Root();
    /// A member of a class by name; null when the class has none of that name.
    const Value* Member(const Value& object, std::string_view name);
    /// The first `count` elements of an array, or all of them.
    std::vector<const Value*> Elements(const Value& array, int64_t count = -1);

private:
    const Value& Resolve(const Value& value);

    std::map<int32_t, Value> _objects;
    int32_t _rootId = 0;
    /// References let a short stream describe a huge tree, so handing out values uses this up.
    int64_t _budget;
    /// The elements that arrays may still hand out, one for each byte of the stream.
    int64_t _elementsLeft;
};

inline void Expect(bool holds, const char* otherwise) {
    if (!holds) throw StreamError(std::string("stored object: ") + otherwise);
}

}  // namespace drav::nrbf
