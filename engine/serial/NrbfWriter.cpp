/*
 * Turns a record into a byte stream by walking its field declarations, breadth first. Write starts
 * an Emitter, whose Run writes the root and then drains a queue: strings, enums and primitives go
 * inline, while nested records, arrays and lists get an id and a reference at once and their
 * bodies later, in queue order. The id counter, the tables of strings, libraries and classes
 * already written, and the last object looked up are shared by the whole run, so the order of the
 * calls that take ids decides the numbers in the stream. The first failure stops the queue, and
 * the bytes are dropped.
 */
#include "engine/serial/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <deque>
#include <map>

#include "engine/serial/NrbfFormat.h"
#include "engine/serial/NrbfTypes.h"

namespace engine {
namespace {
using namespace nrbf;

struct Member {
    std::string_view name;
    FieldRef ref;
};

// Collects the fields in the order the record's visit reports them, which becomes the member order
// in the stream. The refs point into the record itself; no values are copied.
class MemberList : public FieldVisitor {
public:
    std::vector<Member> members;
    void Visit(std::string_view name, FieldRef f) override { members.push_back({name, f}); }
};

// One class record as written: its name, its module and the declared type of each member.
struct ClassShape {
    std::string name;
    std::string_view module;
    std::vector<std::string_view> memberNames;
    std::vector<const FieldType*> memberTypes;
};

// Writes one stream. Object ids follow the formatter's own numbering: one counter for every object, library
// and value-type record met, where a repeated string still uses up a number unless it is the very object
// looked up just before, and value-type records (enums) take the negated number.
class Emitter {
public:
    explicit Emitter(std::vector<uint8_t>& out) : out_(out) {}

    bool Run(FieldRef root) {
        Byte(Rec::Header);
        // The root id, which must equal the first id NewObject gives: 1, because next_ starts
        // there.
        Int(1);
        Int(-1);
        Int(1);
        Int(0);
        int32_t id = NewObject();
        WriteClassObject(id, root);
        while (ok_ && !queue_.empty()) {
            // Copied before the pop, since a reference to the front would dangle while
            // WritePending runs and pushes more entries.
            Pending p = queue_.front();
            queue_.pop_front();
            WritePending(p);
        }
        Byte(Rec::MessageEnd);
        return ok_;
    }
    const std::string& error() const { return error_; }

private:
    // An object whose id is already in the stream as a reference but whose body is still to be
    // written. With listItems set, ref is the list and the body is its item array.
    struct Pending {
        int32_t id;
        FieldRef ref;
        bool listItems;
    };

    void Fail(std::string why) {
        if (ok_) error_ = std::move(why);
        ok_ = false;
    }

    // --- raw output --------------------------------------------------------------------------------------
    void Byte(uint8_t b) { out_.push_back(b); }
    void Byte(Rec r) { Byte(static_cast<uint8_t>(r)); }
    void Byte(BinType t) { Byte(static_cast<uint8_t>(t)); }
    void Byte(Prim p) { Byte(static_cast<uint8_t>(p)); }
    template <class T>
    void Raw(T v) {
        // The bytes go out in memory order, which matches the stream only on a little-endian
        // machine.
        static_assert(std::endian::native == std::endian::little);
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        out_.insert(out_.end(), b, b + sizeof(T));
    }
    void Int(int32_t v) { Raw(v); }
    // The length goes first in groups of seven bits, low group first, with the top bit set while
    // more follow: 300 gives AC 02, and 127 still fits in one byte. It counts bytes, not
    // characters.
    void Text(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            Byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    // A char goes out as the UTF-8 bytes of its code point.
    void CharValue(unsigned char c) {
        if (c < 0x80) {
            Byte(c);
        } else {
            // Codes from 80 to FF take two bytes: E9 gives C3 A9.
            Byte(static_cast<uint8_t>(0xC0 | (c >> 6)));
            Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    void Primitive(FieldKind k, const void* p) {
        switch (k) {
            case FieldKind::Bool:
                Byte(*static_cast<const bool*>(p) ? 1 : 0);
                return;
            case FieldKind::Char:
                CharValue(*static_cast<const unsigned char*>(p));
                return;
            case FieldKind::SByte:
            case FieldKind::Byte:
                Byte(*static_cast<const uint8_t*>(p));
                return;
            case FieldKind::Int16:
            case FieldKind::UInt16:
                Raw(*static_cast<const uint16_t*>(p));
                return;
            case FieldKind::Int32:
            case FieldKind::UInt32:
            case FieldKind::Float:
                Raw(*static_cast<const uint32_t*>(p));
                return;
            case FieldKind::Int64:
            case FieldKind::UInt64:
            case FieldKind::Double:
                Raw(*static_cast<const uint64_t*>(p));
                return;
            default:
                Fail("not a primitive");
                return;
        }
    }
    // Eight zero bytes cover the widest primitive, so every kind Primitive accepts can be read
    // from here.
    void ZeroPrimitive(FieldKind k) {
        const uint64_t zero = 0;
        Primitive(k, &zero);
    }

    // --- ids -----------------------------------------------------------------------------------------------
    int32_t NewObject() {
        int32_t id = next_++;
        // Recorded as the last object looked up, so a known string that comes right after it uses
        // up a number.
        last_.assign(1, 'o');
        last_ += std::to_string(id);
        return id;
    }
    int32_t ValueTypeId() { return -(next_++); }
    // The id of a keyed object (a string or a library), and whether it is met here for the first time.
    int32_t Keyed(std::map<std::string, int32_t, std::less<>>& table, char space, std::string_view value,
                  bool& isNew) {
        // The leading letter keeps a string, a library and an empty array of the same text apart
        // in last_. With the counter at 5, the strings a, b, a, a get ids 5, 6, 5, 5: the third
        // uses up 7, the fourth equals last_ and uses none, so the next object is 8.
        std::string key = space + std::string(value);
        auto found = table.find(value);
        isNew = found == table.end();
        if (!isNew && key == last_) return found->second;
        int32_t id = next_++;
        last_ = std::move(key);
        if (!isNew) return found->second;
        table.emplace(std::string(value), id);
        return id;
    }

    // --- libraries and class headers -----------------------------------------------------------------------
    int32_t Library(std::string_view module) {
        if (module.empty()) return 0;
        // A known library is taken from the table without touching the id counter.
        auto known = libraries_.find(module);
        if (known != libraries_.end()) return known->second;
        bool isNew = false;
        int32_t id = Keyed(libraries_, 'l', module, isNew);
        if (isNew) {
            Byte(Rec::Library);
            Int(id);
            Text(std::string(module) + std::string(kModuleSuffix));
        }
        return id;
    }

    void MemberTypeInfo(const FieldType& t) {
        switch (Binary(t)) {
            case BinType::Primitive:
            case BinType::PrimitiveArray:
                Byte(PrimOf(Element(t).kind));
                return;
            case BinType::SystemClass:
                Text(TypeName(t));
                return;
            case BinType::Class:
                Text(TypeName(t));
                Int(Library(ModuleOf(t)));
                return;
            default:
                return;
        }
    }

    // Writes the class record header, or a reference to the first record of the same class.
    void ClassHeader(int32_t id, const ClassShape& shape) {
        // A new library writes a record of its own, so all of them are settled before the class
        // record starts; otherwise MemberTypeInfo would put a library record in the middle of it.
        Library(shape.module);
        for (const FieldType* t : shape.memberTypes) Library(ModuleOf(*t));
        auto seen = classes_.find(shape.name);
        if (seen != classes_.end()) {
            Byte(Rec::ClassWithId);
            Int(id);
            // Member names and types are left out here, and the id of the first record stands in
            // for them; for an enum that id is negative.
            Int(seen->second);
            return;
        }
        classes_.emplace(shape.name, id);
        Byte(shape.module.empty() ? Rec::SystemClassWithMembersAndTypes : Rec::ClassWithMembersAndTypes);
        Int(id);
        Text(shape.name);
        Int(static_cast<int32_t>(shape.memberNames.size()));
        for (auto n : shape.memberNames) Text(n);
        // All type codes come first, then the extra type details in the same member order; a
        // string member adds nothing to the second run.
        for (const FieldType* t : shape.memberTypes) Byte(Binary(*t));
        for (const FieldType* t : shape.memberTypes) MemberTypeInfo(*t);
        if (!shape.module.empty()) Int(Library(shape.module));
    }

    // --- objects -------------------------------------------------------------------------------------------
    void WriteClassObject(int32_t id, FieldRef rec) {
        const FieldType& t = *rec.type;
        if (!Check(t)) return;
        MemberList list;
        t.visit(rec.ptr, list);
        ClassShape shape{std::string(t.name), t.module, {}, {}};
        // Every member is checked before the header, so an unsupported field stops the record
        // before any of it is written.
        for (auto& m : list.members) {
            if (!Check(*m.ref.type)) return;
            shape.memberNames.push_back(m.name);
            shape.memberTypes.push_back(m.ref.type);
        }
        ClassHeader(id, shape);
        for (auto& m : list.members) MemberValue(m.ref);
    }

    // An enum becomes a class record with a single 32-bit member, written in place where the value
    // stands instead of being queued.
    void WriteEnumObject(int32_t id, const FieldType& t, int64_t value) {
        static const FieldType& int32Type = FieldTypeOf<int32_t>();
        ClassHeader(id, ClassShape{std::string(t.name), t.module, {kEnumMember}, {&int32Type}});
        Int(static_cast<int32_t>(value));
    }

    void WriteListObject(int32_t id, FieldRef list) {
        const FieldType& t = *list.type;
        // A local that the shape only points to; it has to live until ClassHeader returns.
        FieldType items = ArrayOf(*t.element);
        static const FieldType& int32Type = FieldTypeOf<int32_t>();
        ClassHeader(
            id,
            ClassShape{TypeName(t), {}, {"_items", "_size", "_version"}, {&items, &int32Type, &int32Type}});
        // A list that never held an item shares the platform's one empty item array of its item type.
        bool isNew = true;
        int32_t itemsId =
            t.size(list.ptr) == 0 ? Keyed(emptyItems_, 'e', TypeName(items), isNew) : NewObject();
        // The item array is queued under the list's own ref. For a second empty list of the same
        // item type isNew is false, so only the reference goes out.
        if (isNew) queue_.push_back({itemsId, list, true});
        Byte(Rec::MemberReference);
        Int(itemsId);
        // The formatter's list counts one change per added item.
        Int(static_cast<int32_t>(t.size(list.ptr)));
        Int(static_cast<int32_t>(t.size(list.ptr)));
    }

    // Strings are matched by value: equal text in unrelated fields is written once and referred to
    // afterwards.
    void String(const std::string& s) {
        bool isNew = false;
        int32_t id = Keyed(strings_, 's', s, isNew);
        if (isNew) {
            Byte(Rec::ObjectString);
            Int(id);
            Text(s);
        } else {
            Byte(Rec::MemberReference);
            Int(id);
        }
    }

    // One null has its own record, 2 to 255 use a one-byte count, and more use a four-byte count.
    void Nulls(size_t n) {
        if (n == 0) return;
        if (n == 1) {
            Byte(Rec::ObjectNull);
        } else if (n < 256) {
            Byte(Rec::ObjectNullMultiple256);
            Byte(static_cast<uint8_t>(n));
        } else {
            Byte(Rec::ObjectNullMultiple);
            Int(static_cast<int32_t>(n));
        }
    }

    void MemberValue(FieldRef f) {
        const FieldType& t = *f.type;
        switch (t.kind) {
            case FieldKind::String:
                String(f.as<std::string>());
                return;
            case FieldKind::Enum:
                WriteEnumObject(ValueTypeId(), t, t.getInt(f.ptr));
                return;
            case FieldKind::Record:
            case FieldKind::Array:
            case FieldKind::List: {
                // The id is taken here, when the reference is written, so numbers follow the order
                // of the members and not the order in which the bodies come out.
                int32_t id = NewObject();
                queue_.push_back({id, f, false});
                Byte(Rec::MemberReference);
                Int(id);
                return;
            }
            default:
                Primitive(t.kind, f.ptr);
                return;
        }
    }

    void WritePending(const Pending& p) {
        const FieldType& t = *p.ref.type;
        if (p.listItems) {
            size_t n = t.size(p.ref.ptr);
            // Five items give an array of eight slots, while the list record itself holds a size
            // of 5.
            WriteArrayObject(p.id, p.ref, n, ListCapacity(n));
        } else if (t.kind == FieldKind::Record) {
            WriteClassObject(p.id, p.ref);
        } else if (t.kind == FieldKind::List) {
            WriteListObject(p.id, p.ref);
        } else {
            size_t n = t.size(p.ref.ptr);
            WriteArrayObject(p.id, p.ref, n, n);
        }
    }

    // An array (or a list's item array) of `capacity` slots, the first `n` holding the sequence's items.
    void WriteArrayObject(int32_t id, FieldRef seq, size_t n, size_t capacity) {
        const FieldType& t = *seq.type;
        const FieldType& e = *t.element;
        // Settled first, as in ClassHeader: MemberTypeInfo below may need this library's id once
        // the array record has begun.
        Library(ModuleOf(e));
        auto at = [&](size_t i) { return FieldRef{&e, t.at(seq.ptr, i)}; };
        auto cap = static_cast<int32_t>(capacity);
        if (PrimOf(e.kind) != Prim::None) {
            Byte(Rec::ArraySinglePrimitive);
            Int(id);
            Int(cap);
            Byte(PrimOf(e.kind));
            for (size_t i = 0; i < n; ++i) Primitive(e.kind, at(i).ptr);
            for (size_t i = n; i < capacity; ++i) ZeroPrimitive(e.kind);
            return;
        }
        if (e.kind == FieldKind::String) {
            Byte(Rec::ArraySingleString);
            Int(id);
            Int(cap);
            for (size_t i = 0; i < n; ++i) String(at(i).as<std::string>());
            Nulls(capacity - n);
            return;
        }
        Byte(Rec::BinaryArray);
        Int(id);
        Byte(0);  // single-dimensional
        Int(1);
        Int(cap);
        Byte(Binary(e));
        MemberTypeInfo(e);
        if (e.kind == FieldKind::Enum) {
            // Enums are value types: every slot is an inline record, the spare ones holding zero.
            for (size_t i = 0; i < capacity; ++i)
                WriteEnumObject(ValueTypeId(), e, i < n ? e.getInt(at(i).ptr) : 0);
            return;
        }
        // Records and lists go out as references here, and their bodies join the queue.
        for (size_t i = 0; i < n; ++i) MemberValue(at(i));
        Nulls(capacity - n);
    }

    // Whether a type can be written; fails the stream otherwise.
    bool Check(const FieldType& t) {
        std::string why = Unsupported(t);
        if (!why.empty()) Fail(why);
        // Reports the state of the whole stream, so after one failure it is false for a writable
        // type too.
        return ok_;
    }

    std::vector<uint8_t>& out_;
    // Shared by objects, libraries and enum records, so no number is given out twice, whatever its
    // sign.
    int32_t next_ = 1;
    std::string last_;
    std::map<std::string, int32_t, std::less<>> strings_, libraries_, classes_, emptyItems_;
    // Holds refs into the caller's record, which must stay unchanged until Run returns.
    std::deque<Pending> queue_;
    bool ok_ = true;
    std::string error_;
};
}  // namespace

std::optional<std::vector<uint8_t>> NrbfWriter::Write(FieldRef record, std::string* error) {
    std::vector<uint8_t> out;
    if (record.type->kind != FieldKind::Record) {
        if (error) *error = "not a record";
        return std::nullopt;
    }
    Emitter e(out);
    if (!e.Run(record)) {
        if (error) *error = e.error();
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
