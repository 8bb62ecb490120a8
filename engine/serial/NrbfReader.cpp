/*
 * Reads a binary record stream in two passes. Parser first turns the bytes into nodes filed by
 * object id, leaving references as ids because an object may be named before it is read. Builder
 * then starts at the root node, follows those ids and copies values into the caller's fields by
 * member name. Both passes charge their slots to an allowance sized by the input and stop at a
 * nesting limit. The first failure in either pass becomes the error text and ends the read.
 */
#include "engine/serial/NrbfReader.h"

#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "engine/serial/NrbfFormat.h"
#include "engine/serial/NrbfRegistry.h"

namespace engine {
namespace {
using namespace nrbf;

// Used by both passes. References that form a cycle take Builder one level deeper each time round,
// so following them ends here at the latest.
constexpr int kMaxDepth = 64;

// One member or array slot as read: nothing, a primitive, a reference by object id, or an object read in
// place.
struct Value {
    // A Ref stays an id after parsing; Builder looks it up when it fills a field.
    enum class Kind : uint8_t { Null, Prim, Ref, Node };
    Kind kind = Kind::Null;
    Prim prim = Prim::None;
    int32_t index = 0;  // Ref: the object id; Node: the node's index
    uint64_t bits = 0;  // Prim: the value, signed kinds sign-extended, floats as their bit pattern
};

// The layout of a class, stored once and shared by its objects. The three vectors run parallel:
// entry i of each describes the same member, and a prim is None where the type has no primitive
// code.
struct ClassInfo {
    std::string name;
    std::string module;  // short module name; empty for the core library
    std::vector<std::string> members;
    std::vector<BinType> types;
    std::vector<Prim> prims;
};

// One parsed object. A class node holds its values in the order of its ClassInfo's members, an
// array node one value per slot. A string node uses only its text, and classIndex stays -1 for
// strings and arrays.
struct Node {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    int32_t classIndex = -1;
    std::string text;
    std::vector<Value> values;
};

// The codes an enum's number may have; Boolean, Char and the floating kinds are refused.
bool IsInteger(Prim p) {
    switch (p) {
        case Prim::Byte:
        case Prim::SByte:
        case Prim::Int16:
        case Prim::UInt16:
        case Prim::Int32:
        case Prim::UInt32:
        case Prim::Int64:
        case Prim::UInt64:
            return true;
        default:
            return false;
    }
}

// Parses a whole stream into a graph of nodes addressed by object id.
class Parser {
public:
    // The allowance is 4 slots per input byte plus 4096, so a 100-byte stream may make 4496. It
    // exceeds the byte count because a run of nulls packs many slots into a few bytes. The input
    // is not copied and must stay valid while Parse runs.
    explicit Parser(std::span<const uint8_t> bytes)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()), slots_(4 * bytes.size() + 4096) {}

    // Reads top-level records until the end record and ignores bytes after it. The value each
    // record yields is dropped, because Add has already filed the object under its id.
    bool Parse() {
        if (!Header()) return false;
        for (;;) {
            uint8_t tag = 0;
            if (!Byte(tag)) return Fail("the stream ends before its end record");
            if (tag == static_cast<uint8_t>(Rec::MessageEnd)) break;
            if (tag == static_cast<uint8_t>(Rec::Library)) {
                if (!Library()) return false;
                continue;
            }
            Value v;
            if (!ObjectRecord(tag, 1, v)) return false;
        }
        return true;
    }

    // The pointer aims into nodes_, which moves its elements as it grows, so keep one only once
    // Parse has returned.
    const Node* Find(int32_t id) const {
        auto f = ids_.find(id);
        return f == ids_.end() ? nullptr : &nodes_[f->second];
    }
    // Takes the index from a Node value, not an object id, and does no range check.
    const Node* At(int32_t index) const { return &nodes_[index]; }
    const ClassInfo& Class(const Node& n) const { return classes_[n.classIndex]; }
    int32_t root() const { return root_; }
    const std::string& error() const { return error_; }

private:
    // Keeps the first reason, because a caller may fail again with a vaguer one: a negative array
    // length stays "a negative count" even where the caller adds "the stream is cut short".
    bool Fail(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    size_t Left() const { return static_cast<size_t>(end_ - p_); }

    // Unlike Raw, this sets no error text; the caller has to name the failure.
    bool Byte(uint8_t& b) {
        if (p_ == end_) return false;
        b = *p_++;
        return true;
    }
    template <class T>
    bool Raw(T& v) {
        // The bytes are copied as they lie. The format stores numbers low byte first, so this
        // relies on a little-endian machine.
        if (Left() < sizeof(T)) return Fail("the stream is cut short");
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return true;
    }
    bool Count(int32_t& n) {
        if (!Raw(n)) return false;
        // Callers convert the count to size_t, where -1 would turn into a huge number.
        if (n < 0) return Fail("a negative count");
        return true;
    }
    // The length comes in groups of 7 bits, lowest first, and a set top bit means another byte
    // follows: AC 02 is 44 + (2 << 7) = 300. Five bytes, with shifts 0 to 28, are the most it may
    // take.
    bool Text(std::string& s) {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (shift > 28 || !Byte(b)) return Fail("a bad string length");
            n |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // Tested before the assign, so a false length neither allocates nor reads past the end.
        if (n > Left()) return Fail("a string longer than the stream");
        s.assign(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return true;
    }
    // Takes `n` slots from the stream's allowance, which grows with the input's size.
    bool Slots(size_t n) {
        // Compared before subtracting, because slots_ is unsigned and would wrap.
        if (n > slots_) return Fail("more items than the stream can hold");
        slots_ -= n;
        return true;
    }

    bool Header() {
        uint8_t tag = 0;
        int32_t headerId = 0, major = 0, minor = 0;
        if (!Byte(tag) || tag != static_cast<uint8_t>(Rec::Header)) return Fail("no stream header");
        // The header id is read only to step over it. The root id names an object that has not
        // been read yet, so Root checks it after the parse.
        if (!Raw(root_) || !Raw(headerId) || !Raw(major) || !Raw(minor)) return false;
        if (major != 1 || minor != 0) return Fail("an unknown stream version");
        return true;
    }

    bool Library() {
        int32_t id = 0;
        std::string name;
        if (!Raw(id) || !Text(name)) return false;
        std::string module = name.substr(0, name.find(','));
        while (!module.empty() && module.back() == ' ') module.pop_back();
        libraries_[id] = module;
        return true;
    }

    // Reads a T and keeps it widened to 64 bits (signed kinds sign-extended).
    template <class T>
    bool Load(Value& v) {
        T x{};
        if (!Raw(x)) return false;
        // Extending the sign lets FillEnum read any integer kind as an int64: an Int16 of -2 is
        // kept as 0xFFFFFFFFFFFFFFFE, not as 0xFFFE.
        if constexpr (std::is_signed_v<T>)
            v.bits = static_cast<uint64_t>(static_cast<int64_t>(x));
        else
            v.bits = x;
        return true;
    }

    bool Primitive(Prim prim, Value& v) {
        v.kind = Value::Kind::Prim;
        v.prim = prim;
        switch (prim) {
            case Prim::Boolean:
                if (!Load<uint8_t>(v)) return false;
                // Any nonzero byte counts as true and is kept as 1.
                v.bits = v.bits != 0;
                return true;
            case Prim::Byte:
                return Load<uint8_t>(v);
            case Prim::SByte:
                return Load<int8_t>(v);
            case Prim::Int16:
                return Load<int16_t>(v);
            case Prim::UInt16:
                return Load<uint16_t>(v);
            case Prim::Int32:
                return Load<int32_t>(v);
            case Prim::UInt32:
            // A Single travels as its bit pattern, 1.0f as 0x3F800000, so Store can copy it back
            // unchanged.
            case Prim::Single:
                return Load<uint32_t>(v);
            case Prim::Int64:
            case Prim::UInt64:
            case Prim::Double:
            case Prim::TimeSpan:
            case Prim::DateTime:
                return Raw(v.bits);
            case Prim::Char:
                return Char(v);
            // A decimal is stored as text and read only to step over it. Its value is dropped, and
            // no field can take it because PrimOf gives this code for none.
            case Prim::Decimal: {
                std::string s;
                return Text(s);
            }
            default:
                // An unknown code leaves the value's width unknown, so the start of the next item
                // could not be found. None, Null and String end here too.
                return Fail("an unknown primitive type");
        }
    }
    // A char is stored as the UTF-8 bytes of one code point.
    bool Char(Value& v) {
        uint8_t b = 0;
        if (!Byte(b)) return Fail("the stream is cut short");
        // The lead byte tells how many bytes follow: 110xxxxx one, 1110xxxx two, 11110xxx three. A
        // continuation byte in this place is refused.
        int more = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (more < 0) return Fail("a bad char");
        // The mask keeps the lead byte's own bits. For E2 82 AC it is 0x3F >> 2 = 0x0F, which
        // gives 2; the loop then makes 0x82 and 0x20AC.
        uint32_t c = more == 0 ? b : b & (0x3F >> more);
        for (int i = 0; i < more; ++i) {
            if (!Byte(b) || (b & 0xC0) != 0x80) return Fail("a bad char");
            c = (c << 6) | (b & 0x3F);
        }
        v.bits = c;
        return true;
    }

    // The stream lists the type codes of all members first and their extra information after that,
    // so the two loops cannot be merged.
    bool MemberTypes(ClassInfo& ci, int32_t count) {
        ci.types.resize(count);
        ci.prims.assign(count, Prim::None);
        for (auto& t : ci.types) {
            uint8_t b = 0;
            if (!Byte(b) || b > static_cast<uint8_t>(BinType::PrimitiveArray))
                return Fail("a bad member type");
            t = static_cast<BinType>(b);
        }
        for (int32_t i = 0; i < count; ++i)
            if (!TypeInfo(ci.types[i], ci.prims[i])) return false;
        return true;
    }

    // Gives the object's id and the index of its class. A ClassWithId record borrows the layout of
    // an earlier object, which must be one whose own record carried the layout; the other tags
    // bring a layout and store it.
    bool ClassHeader(Rec tag, int32_t& id, int32_t& classIndex) {
        if (tag == Rec::ClassWithId) {
            int32_t meta = 0;
            if (!Raw(id) || !Raw(meta)) return false;
            auto f = classOf_.find(meta);
            if (f == classOf_.end()) return Fail("a class record naming an unknown class");
            classIndex = f->second;
            return true;
        }
        ClassInfo ci;
        int32_t count = 0;
        if (!Raw(id) || !Text(ci.name) || !Count(count)) return false;
        // Each name takes at least its length byte, so a larger count is false. It is refused
        // before the resize can allocate.
        if (static_cast<size_t>(count) > Left()) return Fail("more members than the stream can hold");
        ci.members.resize(count);
        for (auto& m : ci.members)
            if (!Text(m)) return false;
        bool typed = tag == Rec::ClassWithMembersAndTypes || tag == Rec::SystemClassWithMembersAndTypes;
        if (typed) {
            if (!MemberTypes(ci, count)) return false;
        } else {
            // Without type codes each member is read as a tagged record, so a primitive among them
            // has to come as MemberPrimitiveTyped.
            ci.types.assign(count, BinType::Object);
            ci.prims.assign(count, Prim::None);
        }
        // The library id stands after the type information, so it must be read last. System
        // classes carry none and keep an empty module.
        if (tag == Rec::ClassWithMembersAndTypes || tag == Rec::ClassWithMembers) {
            int32_t library = 0;
            if (!Raw(library)) return false;
            auto f = libraries_.find(library);
            if (f == libraries_.end()) return Fail("a class of an unknown library");
            ci.module = f->second;
        }
        classIndex = static_cast<int32_t>(classes_.size());
        classes_.push_back(std::move(ci));
        // Stored before the members are read, so an object nested in this one can already borrow
        // its layout.
        classOf_[id] = classIndex;
        return true;
    }

    bool ClassObject(Rec tag, int depth, Value& out) {
        int32_t id = 0, classIndex = -1;
        if (!ClassHeader(tag, id, classIndex)) return false;
        const size_t count = classes_[classIndex].members.size();
        if (!Slots(count)) return false;
        // Kept outside nodes_, because nested objects add to that vector meanwhile and may move
        // its elements.
        std::vector<Value> values(count);
        for (size_t i = 0; i < count; ++i) {
            // Fetched anew for each member: reading one may add a class, and classes_ may then
            // move its elements.
            const ClassInfo& ci = classes_[classIndex];
            // A primitive member lies bare in the stream; any other starts with a record tag. With
            // no run counter passed, Item refuses a run of nulls here.
            bool ok = ci.types[i] == BinType::Primitive ? Primitive(ci.prims[i], values[i])
                                                        : Item(depth, values[i], nullptr);
            if (!ok) return false;
        }
        Node n;
        n.kind = Node::Kind::Class;
        n.classIndex = classIndex;
        n.values = std::move(values);
        return Add(id, std::move(n), out);
    }

    // Files a finished object under its id and points `out` at it, so inner objects are added
    // before the one that holds them. A repeated id is refused, as references to it would be
    // ambiguous.
    bool Add(int32_t id, Node n, Value& out) {
        int32_t index = static_cast<int32_t>(nodes_.size());
        if (!ids_.emplace(id, index).second) return Fail("two objects with one id");
        nodes_.push_back(std::move(n));
        out.kind = Value::Kind::Node;
        out.index = index;
        return true;
    }

    // The slots of an object array: records, with runs of nulls allowed.
    bool Items(int32_t length, int depth, std::vector<Value>& values) {
        // Charged before the resize, so an excessive length is refused before it allocates.
        if (!Slots(length)) return false;
        values.resize(length);
        for (int32_t i = 0; i < length;) {
            int32_t run = 0;
            if (!Item(depth, values[i], &run)) return false;
            // Skipped slots keep their default, a null. With length 5, one object and then a run
            // of 4 move i from 0 to 1 to 5; a run of 5 at that point is refused. Subtracting i,
            // rather than adding the run to it, cannot overflow.
            if (run > 0) {
                if (run > length - i) return Fail("a run of nulls past the array's end");
                i += run;
            } else {
                ++i;
            }
        }
        return true;
    }

    bool PrimitiveItems(int32_t length, Prim prim, std::vector<Value>& values) {
        // Every item takes at least one byte, so a longer array cannot be in the stream.
        if (static_cast<size_t>(length) > Left()) return Fail("an array longer than the stream");
        if (!Slots(length)) return false;
        values.resize(length);
        // The items follow each other without tags, all of the one type given for the array.
        for (auto& v : values)
            if (!Primitive(prim, v)) return false;
        return true;
    }

    bool ArrayObject(Rec tag, int depth, Value& out) {
        int32_t id = 0, length = 0;
        Node n;
        n.kind = Node::Kind::Array;
        if (!Raw(id)) return false;
        if (tag == Rec::BinaryArray) {
            uint8_t shape = 0, type = 0;
            int32_t rank = 0;
            if (!Byte(shape) || !Raw(rank)) return Fail("the stream is cut short");
            // Only arrays of rank 1 are read; others fail instead of being flattened.
            if ((shape != 0 && shape != 1 && shape != 3) || rank != 1)
                return Fail("an array of an unread shape");
            if (!Count(length)) return false;
            // This shape has a lower bound before the item type. It is read to stay in step and
            // then dropped, so the first item is always slot 0.
            if (shape == 3) {
                int32_t lower = 0;
                if (!Raw(lower)) return false;
            }
            if (!Byte(type) || type > static_cast<uint8_t>(BinType::PrimitiveArray))
                return Fail("a bad item type");
            auto itemType = static_cast<BinType>(type);
            Prim itemPrim = Prim::None;
            // This also steps over the item type's class name and library id, which would
            // otherwise be taken for items.
            if (!TypeInfo(itemType, itemPrim)) return false;
            if (itemType == BinType::Primitive) {
                if (!PrimitiveItems(length, itemPrim, n.values)) return false;
            } else if (!Items(length, depth, n.values)) {
                return false;
            }
        } else if (tag == Rec::ArraySinglePrimitive) {
            uint8_t prim = 0;
            if (!Count(length) || !Byte(prim)) return Fail("the stream is cut short");
            if (!PrimitiveItems(length, static_cast<Prim>(prim), n.values)) return false;
        } else {
            // Object and string arrays share this path. That a string array holds strings is not
            // tested here but when a field is filled.
            if (!Count(length) || !Items(length, depth, n.values)) return false;
        }
        return Add(id, std::move(n), out);
    }

    // The extra type information that follows a member or item type code.
    bool TypeInfo(BinType type, Prim& prim) {
        // Only the primitive code is kept. Names and library ids are read to step over them, since
        // each object's own record tells its class.
        switch (type) {
            case BinType::Primitive:
            case BinType::PrimitiveArray: {
                uint8_t b = 0;
                if (!Byte(b)) return Fail("the stream is cut short");
                prim = static_cast<Prim>(b);
                return true;
            }
            case BinType::SystemClass: {
                std::string name;
                return Text(name);
            }
            case BinType::Class: {
                std::string name;
                int32_t library = 0;
                return Text(name) && Raw(library);
            }
            // String, Object, ObjectArray and StringArray have no extra bytes.
            default:
                return true;
        }
    }

    // A record that stands for an object: a class, an array or a string.
    bool ObjectRecord(uint8_t tag, int depth, Value& out) {
        // Objects read in place come back here through Item, one level deeper each time. A
        // top-level object has depth 1, so 64 nested levels pass and the 65th fails.
        if (depth > kMaxDepth) return Fail("objects nested too deep");
        auto rec = static_cast<Rec>(tag);
        switch (rec) {
            case Rec::ClassWithId:
            case Rec::SystemClassWithMembers:
            case Rec::ClassWithMembers:
            case Rec::SystemClassWithMembersAndTypes:
            case Rec::ClassWithMembersAndTypes:
                return ClassObject(rec, depth + 1, out);
            case Rec::BinaryArray:
            case Rec::ArraySinglePrimitive:
            case Rec::ArraySingleObject:
            case Rec::ArraySingleString:
                return ArrayObject(rec, depth + 1, out);
            // Strings get ids as well, so later members can refer to one instead of repeating it.
            case Rec::ObjectString: {
                int32_t id = 0;
                Node n;
                n.kind = Node::Kind::String;
                if (!Raw(id) || !Text(n.text)) return false;
                return Add(id, std::move(n), out);
            }
            default:
                return Fail("an unexpected record");
        }
    }

    // One member value or array slot that is not an untyped primitive. `run` receives the length of a run of
    // nulls where one may stand (array slots).
    bool Item(int depth, Value& out, int32_t* run) {
        // Loops only past Library records, which may stand in front of the object that needs them
        // and fill no slot.
        for (;;) {
            uint8_t tag = 0;
            if (!Byte(tag)) return Fail("the stream is cut short");
            switch (static_cast<Rec>(tag)) {
                case Rec::Library:
                    if (!Library()) return false;
                    continue;
                case Rec::ObjectNull:
                    out = Value{};
                    return true;
                case Rec::ObjectNullMultiple256:
                case Rec::ObjectNullMultiple: {
                    if (!run) return Fail("a run of nulls outside an array");
                    if (tag == static_cast<uint8_t>(Rec::ObjectNullMultiple256)) {
                        uint8_t n = 0;
                        if (!Byte(n)) return Fail("the stream is cut short");
                        *run = n;
                    } else if (!Count(*run)) {
                        return false;
                    }
                    // Zero has to fail, because Items takes a run of 0 to mean that one ordinary
                    // slot was read.
                    if (*run <= 0) return Fail("an empty run of nulls");
                    return true;
                }
                case Rec::MemberReference:
                    // Not looked up yet: the object may come later or be the very one being read.
                    out.kind = Value::Kind::Ref;
                    return Raw(out.index);
                case Rec::MemberPrimitiveTyped: {
                    uint8_t prim = 0;
                    if (!Byte(prim)) return Fail("the stream is cut short");
                    return Primitive(static_cast<Prim>(prim), out);
                }
                default:
                    return ObjectRecord(tag, depth, out);
            }
        }
    }

    const uint8_t* p_;
    const uint8_t* end_;
    size_t slots_;
    int32_t root_ = 0;
    std::vector<Node> nodes_;
    std::vector<ClassInfo> classes_;
    // ids_ leads from an object id to its place in nodes_; classOf_ leads to a place in classes_,
    // and only from ids whose record carried a layout.
    std::unordered_map<int32_t, int32_t> ids_, classOf_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::string error_;
};

// Gathers a record's fields first, so FillClass can stop at the first one that fails; Visit has no
// result to stop with.
class FieldList : public FieldVisitor {
public:
    std::vector<std::pair<std::string_view, FieldRef>> fields;
    void Visit(std::string_view name, FieldRef f) override { fields.emplace_back(name, f); }
};

// Fills fields from the parsed graph. Every field filled and every slot made counts against an allowance that
// grows with the input's size, so objects shared many times over cannot multiply without bound.
class Builder {
public:
    // The allowance is 2 per input byte plus 4096, so 4296 for 100 bytes. The parser is held by
    // reference and must outlive the builder.
    Builder(const Parser& g, size_t inputSize) : g_(g), work_(2 * inputSize + 4096) {}

    // The field's kind picks the filler, not the stream's; each filler then checks that the value
    // fits.
    bool Fill(FieldRef target, const Value& v, int depth) {
        if (depth > kMaxDepth) return Fail("records nested too deep");
        if (!Spend(1)) return false;
        const FieldType& t = *target.type;
        switch (t.kind) {
            case FieldKind::String:
                return FillString(target, v);
            case FieldKind::Enum:
                return FillEnum(target, v);
            case FieldKind::Record:
                return FillRecord(target, v, depth);
            case FieldKind::Array:
            case FieldKind::List:
                return FillSequence(target, v, depth);
            default:
                return FillPrimitive(target, v);
        }
    }

    // The root is a node with no value pointing at it, so it enters below Fill, at depth 0 and at
    // no charge.
    bool FillRoot(FieldRef target, const Node& root) { return FillClass(target, root, 0); }
    const std::string& error() const { return error_; }

private:
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    bool Spend(size_t n) {
        if (n > work_) return Fail("the stream's objects are shared too often");
        work_ -= n;
        return true;
    }
    // The object a value stands for; null for a null value. `ok` turns false on a dangling reference.
    const Node* Resolve(const Value& v, bool& ok) {
        ok = true;
        if (v.kind == Value::Kind::Node) return g_.At(v.index);
        if (v.kind == Value::Kind::Ref) {
            const Node* n = g_.Find(v.index);
            ok = n != nullptr;
            if (!ok) Fail("a reference to a missing object");
            return n;
        }
        // What remains is a null or a primitive. Failing the primitive means that a null result
        // with `ok` true can only be a null value.
        ok = v.kind == Value::Kind::Null;
        if (!ok) Fail("a primitive where an object belongs");
        return nullptr;
    }

    bool FillPrimitive(FieldRef target, const Value& v) {
        const FieldKind k = target.type->kind;
        // The codes must match exactly, with no widening: an Int32 in the stream does not fill an
        // Int64 field. The None test keeps out field kinds the format has no code for.
        if (v.kind != Value::Kind::Prim || v.prim != PrimOf(k) || v.prim == Prim::None)
            return Fail("a member of another type than its field");
        switch (k) {
            case FieldKind::Bool:
                target.as<bool>() = v.bits != 0;
                return true;
            case FieldKind::Char:
                // The field holds one byte, so a larger code point is replaced: 0xE9 is kept,
                // 0x20AC becomes '?'.
                target.as<char>() = static_cast<char>(v.bits <= 0xFF ? v.bits : '?');
                return true;
            case FieldKind::SByte:
            case FieldKind::Byte:
                return Store<uint8_t>(target, v.bits);
            case FieldKind::Int16:
            case FieldKind::UInt16:
                return Store<uint16_t>(target, v.bits);
            case FieldKind::Int32:
            case FieldKind::UInt32:
            case FieldKind::Float:
                return Store<uint32_t>(target, v.bits);
            default:
                return Store<uint64_t>(target, v.bits);
        }
    }
    // Stores the low bytes of a value into a field of that width, whatever its type.
    template <class Bits>
    static bool Store(FieldRef target, uint64_t bits) {
        // Narrowing drops only the extension Load added: an Int16 of -2 is cut back to 0xFFFE. The
        // memcpy lets the same code fill signed and floating fields.
        auto b = static_cast<Bits>(bits);
        std::memcpy(target.ptr, &b, sizeof(Bits));
        return true;
    }

    bool FillString(FieldRef target, const Value& v) {
        bool ok = false;
        const Node* n = Resolve(v, ok);
        if (!ok) return false;
        if (!n) {
            // The field cannot hold a null, so a null string becomes empty.
            target.as<std::string>().clear();
            return true;
        }
        if (n->kind != Node::Kind::String) return Fail("an object where a string belongs");
        target.as<std::string>() = n->text;
        return true;
    }

    bool FillEnum(FieldRef target, const Value& v) {
        // An enum comes either as a bare integer or as an object whose single member holds the
        // number; `inner` ends up at the number in both cases.
        const Value* inner = &v;
        if (v.kind != Value::Kind::Prim) {
            bool ok = false;
            const Node* n = Resolve(v, ok);
            if (!ok) return false;
            // A class node has as many values as members, so testing for one value also ensures
            // that members[0] exists.
            if (!n || n->kind != Node::Kind::Class || n->values.size() != 1 ||
                g_.Class(*n).members[0] != kEnumMember)
                return Fail("an enum member that is not an enum");
            inner = &n->values[0];
        }
        if (inner->kind != Value::Kind::Prim || !IsInteger(inner->prim))
            return Fail("an enum without a number");
        target.type->setInt(target.ptr, static_cast<int64_t>(inner->bits));
        return true;
    }

    bool FillRecord(FieldRef target, const Value& v, int depth) {
        bool ok = false;
        const Node* n = Resolve(v, ok);
        if (!ok) return false;
        if (!n) return true;  // a null member leaves the record at its defaults
        return FillClass(target, *n, depth);
    }

    bool FillClass(FieldRef target, const Node& n, int depth) {
        if (n.kind != Node::Kind::Class) return Fail("a string or array where a record belongs");
        const ClassInfo& ci = g_.Class(n);
        const FieldType& t = *target.type;
        // A field type without a name accepts a class of any name.
        if (!t.name.empty() && ci.name != t.name)
            return Fail("a record of class " + ci.name + " where " + std::string(t.name) + " belongs");
        FieldList fields;
        t.visit(target.ptr, fields);
        // Matched by name, so the order in the stream does not matter. A field with no member
        // keeps its value, a member with no field is ignored, and the first of two equal names
        // wins.
        for (auto& [name, ref] : fields.fields) {
            for (size_t i = 0; i < ci.members.size(); ++i) {
                if (ci.members[i] != name) continue;
                if (!Fill(ref, n.values[i], depth + 1)) return false;
                break;
            }
        }
        return true;
    }

    bool FillItems(FieldRef target, const Node* items, size_t count, int depth) {
        const FieldType& t = *target.type;
        // Charged at every use, so an array shared by several fields is paid for each time it is
        // copied. Ten items cost 10 here and at least 10 more in Fill.
        if (!Spend(count)) return false;
        t.resize(target.ptr, count);
        for (size_t i = 0; i < count; ++i)
            if (!Fill(FieldRef{t.element, t.at(target.ptr, i)}, items->values[i], depth + 1)) return false;
        return true;
    }

    // An array or a list; a null one reads as empty.
    bool FillSequence(FieldRef target, const Value& v, int depth) {
        bool ok = false;
        const Node* n = Resolve(v, ok);
        if (!ok) return false;
        // A count of 0 empties the field, and the null node is not touched because the loop does
        // not run.
        if (!n) return FillItems(target, nullptr, 0, depth);
        if (target.type->kind == FieldKind::List) return FillList(target, *n, depth);
        if (n->kind != Node::Kind::Array) return Fail("an object where an array belongs");
        return FillItems(target, n, n->values.size(), depth);
    }

    bool FillList(FieldRef target, const Node& list, int depth) {
        const Node* n = &list;
        // rfind at position 0 tests only the start of the name. The element type behind the prefix
        // is not compared; each item is checked as it is filled.
        if (n->kind != Node::Kind::Class || g_.Class(*n).name.rfind(kListPrefix, 0) != 0)
            return Fail("an object where a list belongs");
        const ClassInfo& ci = g_.Class(*n);
        const Value* items = nullptr;
        const Value* size = nullptr;
        // Found by name, so their order and any other members do not matter.
        for (size_t i = 0; i < ci.members.size(); ++i) {
            if (ci.members[i] == "_items") items = &n->values[i];
            if (ci.members[i] == "_size") size = &n->values[i];
        }
        if (!items || !size || size->kind != Value::Kind::Prim || size->prim != Prim::Int32)
            return Fail("a list without its items or size");
        bool ok = false;
        const Node* array = Resolve(*items, ok);
        if (!ok) return false;
        // The item array may have spare slots at its end: with _size 3 and an array of 4, the
        // fourth slot is ignored.
        auto count = static_cast<int64_t>(size->bits);
        // A null or non-array _items has capacity 0 and passes only for an empty list, so
        // FillItems never reads items from it.
        size_t capacity = array && array->kind == Node::Kind::Array ? array->values.size() : 0;
        if (count < 0 || static_cast<uint64_t>(count) > capacity) return Fail("a list larger than its items");
        return FillItems(target, array, static_cast<size_t>(count), depth);
    }

    const Parser& g_;
    size_t work_;
    std::string error_;
};

// The parsed stream's root record, or null.
const Node* Root(const Parser& p, std::string& error) {
    const Node* root = p.Find(p.root());
    if (!root || root->kind != Node::Kind::Class) {
        error = "the stream's root is not a record";
        return nullptr;
    }
    return root;
}

// The caller may pass null when it does not want the reason.
void SetError(std::string* out, const std::string& why) {
    if (out) *out = why;
}
}  // namespace

std::optional<NrbfRecord> NrbfReader::Read(std::span<const uint8_t> bytes, std::string* error) {
    Parser parser(bytes);
    if (!parser.Parse()) {
        SetError(error, parser.error());
        return std::nullopt;
    }
    std::string why;
    const Node* root = Root(parser, why);
    if (!root) {
        SetError(error, why);
        return std::nullopt;
    }
    const ClassInfo& ci = parser.Class(*root);
    // The record is created only after the stream has parsed, from the class name and short
    // module. If filling fails it is discarded, so the caller never gets a half-filled one.
    auto record = NrbfRegistry::Create(ci.name, ci.module);
    if (!record) {
        SetError(error, "no record class " + ci.name + " of " + ci.module);
        return std::nullopt;
    }
    Builder builder(parser, bytes.size());
    if (!builder.FillRoot(record->ref(), *root)) {
        SetError(error, builder.error());
        return std::nullopt;
    }
    return record;
}

bool NrbfReader::ReadInto(std::span<const uint8_t> bytes, FieldRef record, std::string* error) {
    Parser parser(bytes);
    if (!parser.Parse()) {
        SetError(error, parser.error());
        return false;
    }
    std::string why;
    const Node* root = Root(parser, why);
    if (!root) {
        SetError(error, why);
        return false;
    }
    const ClassInfo& ci = parser.Class(*root);
    // The class name is left to FillRoot. The kind is tested here because FillClass visits the
    // target as a record without asking.
    if (record.type->kind != FieldKind::Record || ci.module != record.type->module) {
        SetError(error, "a record of class " + ci.name + " of " + ci.module);
        return false;
    }
    Builder builder(parser, bytes.size());
    // This writes straight into the caller's record, so after a failure the fields filled so far
    // keep their new values.
    if (!builder.FillRoot(record, *root)) {
        SetError(error, builder.error());
        return false;
    }
    return true;
}

}  // namespace engine
