/*
 * Parses a byte stream into a map of objects by id, then lets callers walk it from the root. The
 * parser eats bytes from the front of one view; each object with an id goes into the graph's map,
 * and its parent keeps a reference. References are followed when a caller asks for a member or an
 * element, so an object may be mentioned before it is read. The graph's two allowances are set
 * once parsing ends and shrink as the caller walks.
 */
#include <algorithm>
#include <bit>

#include "foundation/nrbf/nrbf.h"

namespace drav::nrbf {
namespace {

// Bounds the recursion from `ReadRecord` through `ReadObject` and `ReadDeclared` back to
// `ReadRecord`. A top-level record is at depth 0, so 32 passes and 33 fails. Following a reference
// later does not count here.
constexpr int MAX_DEPTH = 32;
// A stream of 1,000 bytes may be walked for 256,000 units, as `Resolve` counts them.
constexpr int64_t BUDGET_PER_BYTE = 256;

class Parser {
public:
    Parser(std::string_view bytes, std::map<int32_t, Value>& objects)
        : _bytes(bytes), _size(bytes.size()), _objects(objects) {}

    /// Reads up to the end record and returns the root's id.
    int32_t Parse() {
        Expect(Read<Record>() == Record::Header, "the header is missing");
        const auto root = Read<int32_t>();
        // The header id, which nothing here needs; it is read to reach the two version numbers.
        Read<int32_t>();
        Expect(Read<int32_t>() == 1 && Read<int32_t>() == 0, "the version is unknown");
        while (!_bytes.starts_with(static_cast<char>(Record::End))) ReadRecord(0);
        // Takes the end record itself, so `Consumed` counts it. A stream without one fails in
        // `Take` once the bytes run out.
        Take(1);
        return root;
    }

    /// The bytes up to the end record, which is all that the stream's values are made of: the zeros that pad the
    /// buffer after it carry nothing.
    int64_t Consumed() const { return static_cast<int64_t>(_size - _bytes.size()); }

private:
    std::string_view Take(uint64_t size) {
        Expect(size <= _bytes.size(), "it is cut short");
        const std::string_view taken = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return taken;
    }

    // The lowest byte comes first: 0x2C 0x01 gives 0x2C + 0x100 = 300. Sizes up to 8 fit the
    // result. Nothing is sign-extended here; the cast in `Read` makes a negative number of four
    // 0xFF bytes.
    uint64_t Bits(size_t size) {
        uint64_t bits = 0;
        for (int shift = 0; const unsigned char byte : Take(size)) {
            bits |= uint64_t{byte} << shift;
            shift += 8;
        }
        return bits;
    }

    template <class T>
    T Read() {
        return static_cast<T>(Bits(sizeof(T)));
    }

    // Checked while still signed, since -1 turned into an unsigned length would be enormous.
    int32_t ReadCount() {
        const auto count = Read<int32_t>();
        Expect(count >= 0, "a count is negative");
        return count;
    }

    // The length comes in groups of seven bits, lowest first, and a set top bit means that more
    // follow: 0xAC 0x02 is 44 + (2 << 7) = 300. Shifts of 0 to 28 allow five bytes at most.
    std::string ReadText() {
        uint64_t size = 0;
        for (int shift = 0;; shift += 7) {
            Expect(shift <= 28, "a length is malformed");
            const auto byte = Read<uint8_t>();
            size |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(Take(size));
        }
    }

    // Numbers are kept as raw bits, zero-extended, so an Int16 of -1 is held as 0xFFFF. The caller
    // must interpret them by the primitive type.
    Value ReadPrimitive(Primitive primitive) {
        Value value{Value::Kind::Primitive, {BinaryType::Primitive, {}, primitive}};
        switch (primitive) {
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::SByte: value.bits = Bits(1); break;
            case Primitive::Int16:
            case Primitive::UInt16: value.bits = Bits(2); break;
            case Primitive::Int32:
            case Primitive::UInt32:
            case Primitive::Single: value.bits = Bits(4); break;
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::Double:
            case Primitive::TimeSpan:
            case Primitive::DateTime: value.bits = Bits(8); break;
            // The leading ones of a UTF-8 character's first byte tell its length: 0xE2 has three,
            // so two more bytes follow. An ASCII byte has none, and `max` keeps the -1 from
            // becoming a huge size. The character is passed over, not kept.
            case Primitive::Char: Take(std::max(0, std::countl_one(Read<uint8_t>()) - 1)); break;
            case Primitive::Decimal: value.text = ReadText(); break;
            default: Expect(false, "a primitive type is unknown");
        }
        return value;
    }

    // Reads what follows a type code; some codes have nothing more. The library id is read to get
    // past it and dropped.
    void ReadTypeDetails(Type& type) {
        Expect(type.binary <= BinaryType::PrimitiveArray, "a type is unknown");
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray)
            type.primitive = Read<Primitive>();
        if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) type.name = ReadText();
        if (type.binary == BinaryType::Class) Read<int32_t>();
    }

    std::shared_ptr<const ClassInfo> ReadClassInfo(bool hasLibrary) {
        auto info = std::make_shared<ClassInfo>();
        info->type.name = ReadText();
        // Names are added as they are read, without reserving for the count, so a false count runs
        // out of bytes before it takes much memory.
        for (int32_t left = ReadCount(); left > 0; --left) info->memberNames.push_back(ReadText());
        // The stream holds the codes of all members first and their details after them, so these
        // two loops cannot be merged.
        for (size_t i = 0; i < info->memberNames.size(); ++i) info->memberTypes.push_back({Read<BinaryType>()});
        for (Type& type : info->memberTypes) ReadTypeDetails(type);
        if (hasLibrary) Read<int32_t>();
        return info;
    }

    Value ReadDeclared(const Type& type, int depth) {
        return type.binary == BinaryType::Primitive ? ReadPrimitive(type.primitive) : ReadRecord(depth + 1);
    }

    Value ReadClass(Record record, int32_t id, int depth) {
        Value object{Value::Kind::Class};
        if (record == Record::ClassWithId) {
            // The second id is that of an earlier object whose class description this one shares.
            const auto earlier = _classes.find(Read<int32_t>());
            Expect(earlier != _classes.end(), "a class is not described");
            object.info = earlier->second;
        } else {
            // Filed before the members are read, so that an object nested in this one can already
            // refer to the description.
            object.info = _classes[id] = ReadClassInfo(record == Record::ClassWithMembersAndTypes);
        }
        // Adds one child for each declared member, even for a null, which keeps the children in
        // step with the member names.
        for (const Type& type : object.info->memberTypes) object.children.push_back(ReadDeclared(type, depth));
        return object;
    }

    Value ReadArray(Record record, int depth) {
        Value array{Value::Kind::Array};
        if (record == Record::Array) {
            constexpr uint8_t JAGGED = 1;
            // Accepts plain and jagged arrays of rank 1; both go on with a single length. Other
            // shapes would carry more fields here.
            Expect(Read<uint8_t>() <= JAGGED && Read<int32_t>() == 1, "an array has more than one dimension");
        }
        const uint64_t length = ReadCount();
        if (record == Record::Array) {
            array.type.binary = Read<BinaryType>();
            ReadTypeDetails(array.type);
        } else if (record == Record::PrimitiveArray) {
            array.type = {BinaryType::Primitive, {}, Read<Primitive>()};
        }

        // A run of nulls stays one value, so that a list's spare capacity costs nothing.
        while (array.bits < length) {
            const Value& element = array.children.emplace_back(ReadDeclared(array.type, depth));
            // `bits` counts elements, not children: a value and a run of three nulls make two
            // children and a count of 4. If the length were 3, that run would overshoot and fail
            // the check below.
            array.bits += element.kind == Value::Kind::Null ? element.bits : 1;
        }
        Expect(array.bits == length, "an array overflows");
        return array;
    }

    /// An object with an id is filed under it, and a reference is returned in its place.
    Value ReadRecord(int depth) {
        Expect(depth <= MAX_DEPTH, "it nests too deeply");
        auto record = Read<Record>();
        // Library records may stand before any other record, so they are skipped here, whatever
        // their number.
        for (; record == Record::Library; record = Read<Record>()) {
            Read<int32_t>();
            ReadText();
        }
        // A null's `bits` says how many elements it stands for, in the same way for all three null
        // records.
        if (record == Record::Null) return {.bits = 1};
        if (record == Record::NullRun256) return {.bits = Read<uint8_t>()};
        if (record == Record::NullRun) return {.bits = static_cast<uint64_t>(ReadCount())};
        if (record == Record::PrimitiveTyped) return ReadPrimitive(Read<Primitive>());

        const auto id = Read<int32_t>();
        if (record != Record::Reference) {
            // `ReadObject` runs before the insertion, so nested objects are filed ahead of the one
            // that holds them.
            Expect(_objects.emplace(id, ReadObject(record, id, depth)).second, "an id is used twice");
        }
        // A negative id survives the trip: -3 is kept as 0xFFFFFFFD, and `Resolve` casts it back
        // to -3.
        return {.kind = Value::Kind::Reference, .bits = static_cast<uint32_t>(id)};
    }

    Value ReadObject(Record record, int32_t id, int depth) {
        switch (record) {
            case Record::String: return {.kind = Value::Kind::String, .text = ReadText()};
            case Record::ClassWithId:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: return ReadClass(record, id, depth);
            case Record::Array:
            case Record::PrimitiveArray:
            case Record::ObjectArray:
            case Record::StringArray: return ReadArray(record, depth);
            default: throw StreamError("stored object: a record is of a kind that is not read");
        }
    }

    std::string_view _bytes;
    // The size at the start, kept because `_bytes` shrinks with every read.
    const size_t _size;
    std::map<int32_t, Value>& _objects;
    std::map<int32_t, std::shared_ptr<const ClassInfo>> _classes;
};

}  // namespace

Graph::Graph(std::string_view bytes) {
    Parser parser(bytes, _objects);
    // Has to run before the allowances are set, since they depend on how much was consumed.
    _rootId = parser.Parse();
    _budget = BUDGET_PER_BYTE * parser.Consumed();
    _elementsLeft = parser.Consumed();
}

// A root id that no object bears is noticed here, not when the graph is built.
const Value& Graph::Root() {
    const auto root = _objects.find(_rootId);
    Expect(root != _objects.end(), "the root is missing");
    return root->second;
}

// One step is enough, because what is filed under an id is a string, a class or an array, never
// another reference. A text "abc" costs 1 + 3 units, and an object shared by many references is
// charged again on every visit.
const Value& Graph::Resolve(const Value& value) {
    const Value* resolved = &value;
    if (value.kind == Value::Kind::Reference) {
        const auto target = _objects.find(static_cast<int32_t>(value.bits));
        Expect(target != _objects.end(), "a reference leads nowhere");
        resolved = &target->second;
    }
    _budget -= 1 + std::ssize(resolved->text) + std::ssize(resolved->children);
    Expect(_budget >= 0, "it describes far more than it holds");
    return *resolved;
}

// Gives null when the class has no such member. A member that is there but null gives a value of
// kind `Null` instead.
const Value* Graph::Member(const Value& object, std::string_view name) {
    Expect(object.kind == Value::Kind::Class, "a class was expected");
    const auto& names = object.info->memberNames;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : &Resolve(object.children[found - names.begin()]);
}

std::vector<const Value*> Graph::Elements(const Value& array, int64_t count) {
    const auto length = static_cast<int64_t>(array.bits);
    Expect(array.kind == Value::Kind::Array && count <= length, "an array is missing or too short");
    // A negative count asks for the whole array.
    if (count < 0) count = length;
    // A run of nulls declares any number of elements in a few bytes, and each that is handed out becomes a value of
    // the caller's. A writer spends at least a byte on each element that it means, while the spare capacity after a
    // list's last, which is never asked for, may be a run of any length.
    Expect(count <= _elementsLeft, "it declares more elements than its bytes can carry");
    // Shared by all arrays of the graph, and by repeated calls for the same one.
    _elementsLeft -= count;

    std::vector<const Value*> elements;
    for (const Value& element : array.children) {
        // Unrolls a run of nulls into pointers to the same value and may stop inside it: two
        // values and a run of six, asked for four, give the two values and two nulls. The pointers
        // lead into the graph, so they must not outlive it.
        uint64_t repeats = element.kind == Value::Kind::Null ? element.bits : 1;
        for (; repeats > 0 && std::ssize(elements) < count; --repeats) elements.push_back(&Resolve(element));
    }
    return elements;
}

}  // namespace drav::nrbf
