/*
 * Flattens a value tree into bytes, with a queue in place of deep recursion for classes and
 * arrays. `Write` puts the header and the library, then empties the queue; writing an object puts
 * its head and its children, and a child that is not written in place leaves a reference and joins
 * the queue. The id is drawn when the reference is written, so both agree. The queue holds
 * pointers, so the tree must stay alive and unchanged meanwhile.
 */
#include <algorithm>
#include <bit>
#include <queue>

#include "foundation/nrbf/nrbf.h"

namespace drav::nrbf {
namespace {

constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr size_t SMALLEST_BUFFER = 256;

class Writer {
public:
    std::string Write(const Value& root) {
        Put(Record::Header);
        // The root id, the header id and the version 1.0, in the order in which the parser reads
        // them.
        for (const int32_t field : {ROOT_ID, -1, 1, 0}) Put(field);
        Put(Record::Library);
        Put(LIBRARY_ID);
        PutText(LIBRARY);
        for (_waiting.emplace(&root, ROOT_ID); !_waiting.empty(); _waiting.pop()) {
            PutObject(*_waiting.front().first, _waiting.front().second);
        }
        Put(Record::End);
        // Pads with zeros to a power of two, at least 256: 100 bytes become 256, and 300 become
        // 512.
        _bytes.resize(std::bit_ceil(std::max(_bytes.size(), SMALLEST_BUFFER)));
        return std::move(_bytes);
    }

private:
    void PutBits(uint64_t bits, size_t size) {
        // Lowest byte first, the mirror of the parser's `Bits`.
        for (; size > 0; --size, bits >>= 8) _bytes += static_cast<char>(bits);
    }

    template <class T>
    void Put(T value) {
        PutBits(static_cast<uint64_t>(value), sizeof(T));
    }

    void PutText(std::string_view text) {
        size_t size = text.size();
        // Seven bits at a time, lowest first: 300 is written as 0xAC, then 0x02. The narrowing to
        // a byte drops the higher bits, which the next turns write.
        for (; size >= 0x80; size >>= 7) Put<uint8_t>(size | 0x80);
        Put<uint8_t>(size);
        _bytes += text;
    }

    void PutTypeDetails(const Type& type) {
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) Put(type.primitive);
        if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) PutText(type.name);
        if (type.binary == BinaryType::Class) Put(LIBRARY_ID);
    }

    /// Texts and value types are written in place; other objects follow later, behind a reference.
    void PutChild(const Value& value) {
        if (value.kind == Value::Kind::Null) {
            PutNulls(value.bits);
        } else if (value.kind == Value::Kind::Primitive) {
            // Written bare, without a record, since the member or the array declares the type. The
            // mappings make bools of one byte, and ints and floats of four.
            PutBits(value.bits, value.type.primitive == Primitive::Boolean ? 1 : 4);
        } else if (value.kind == Value::Kind::String) {
            PutObject(value, ++_lastId);
        } else if (value.info && value.info->isValueType) {
            // Value types get negative ids from the same counter: after 4 comes -5.
            PutObject(value, -++_lastId);
        } else {
            Put(Record::Reference);
            Put(_waiting.emplace(&value, ++_lastId).second);
        }
    }

    /// A run of nulls, as the reader keeps it: one value that stands for `count` elements.
    void PutNulls(uint64_t count) {
        // A count of 0 is a plain null too. `PutArrayHead` counts it as one element as well, and
        // the two must agree, or the array's length would be wrong.
        if (count <= 1) return Put(Record::Null);
        if (count <= UINT8_MAX) {
            Put(Record::NullRun256);
            return Put<uint8_t>(count);
        }
        Put(Record::NullRun);
        Put<int32_t>(count);
    }

    void PutClassHead(const ClassInfo& info, int32_t id) {
        // The first object with a class name spells out its members. Later ones give their own id
        // and then that first object's id, by which the reader finds the description.
        if (const auto [described, isNew] = _classes.emplace(info.type.name, id); !isNew) {
            Put(Record::ClassWithId);
            Put(id);
            return Put(described->second);
        }
        const bool isOurs = info.type.binary == BinaryType::Class;
        Put(isOurs ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
        Put(id);
        PutText(info.type.name);
        Put<int32_t>(info.memberNames.size());
        for (const std::string& name : info.memberNames) PutText(name);
        // All the codes go before any details, as the parser expects.
        for (const Type& type : info.memberTypes) Put(type.binary);
        for (const Type& type : info.memberTypes) PutTypeDetails(type);
        if (isOurs) Put(LIBRARY_ID);
    }

    void PutArrayHead(const Value& array, int32_t id) {
        const BinaryType elements = array.type.binary;
        const Record record = elements == BinaryType::Primitive ? Record::PrimitiveArray
                              : elements == BinaryType::String  ? Record::StringArray
                                                                : Record::Array;
        Put(record);
        Put(id);
        if (record == Record::Array) {
            Put<uint8_t>(0);  // One dimension that starts at 0,
            Put<int32_t>(1);  // and so of rank 1.
        }
        // Counted from the children, because the mappings do not set `bits` on an array. A run of
        // nulls adds its whole length.
        int32_t length = 0;
        for (const Value& child : array.children)
            length += child.kind == Value::Kind::Null ? std::max<uint64_t>(child.bits, 1) : 1;
        Put(length);
        if (record == Record::Array) Put(elements);
        PutTypeDetails(array.type);
    }

    void PutObject(const Value& value, int32_t id) {
        if (value.kind == Value::Kind::String) {
            Put(Record::String);
            Put(id);
            return PutText(value.text);
        }
        value.kind == Value::Kind::Class ? PutClassHead(*value.info, id) : PutArrayHead(value, id);
        for (const Value& child : value.children) PutChild(child);
    }

    std::string _bytes;
    // Ids 1 and 2 are taken by the root and the library, so the first child gets 3.
    int32_t _lastId = LIBRARY_ID;
    std::queue<std::pair<const Value*, int32_t>> _waiting;
    std::map<std::string, int32_t> _classes;
};

}  // namespace

std::string Write(const Value& root) {
    return Writer().Write(root);
}

}  // namespace drav::nrbf
