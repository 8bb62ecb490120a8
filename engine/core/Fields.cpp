/*
 * Copies one described value into another of the same type, choosing the method by the field's
 * kind. Records and sequences recurse into their parts until a string, enum, object reference or
 * plain block of bytes is reached. The remap function and its context travel unchanged through the
 * recursion, so references nested at any depth are treated alike.
 */
#include "engine/core/Fields.h"

#include <cstring>

namespace engine {
namespace {
// Collects the fields of a record in order, so two records of one type can be walked side by side.
class Collect : public FieldVisitor {
public:
    std::vector<FieldRef> fields;
    void Visit(std::string_view, FieldRef f) override { fields.push_back(f); }
};

// Zero marks the kinds that are no flat block of bytes; CopyField handles those in cases of their
// own before its memcpy.
size_t PrimitiveSize(FieldKind k) {
    switch (k) {
        case FieldKind::Bool: return sizeof(bool);
        case FieldKind::Char: case FieldKind::SByte: case FieldKind::Byte: return 1;
        case FieldKind::Int16: case FieldKind::UInt16: return 2;
        case FieldKind::Int32: case FieldKind::UInt32: case FieldKind::Float: return 4;
        case FieldKind::Int64: case FieldKind::UInt64: case FieldKind::Double: return 8;
        case FieldKind::Vector2: return sizeof(Vector2);
        case FieldKind::Vector3: return sizeof(Vector3);
        case FieldKind::Vector4: return sizeof(Vector4);
        case FieldKind::Quaternion: return sizeof(Quaternion);
        case FieldKind::Color: return sizeof(Color);
        default: return 0;
    }
}
}  // namespace

void CopyField(FieldRef from, FieldRef to, RefRemap remap, void* context) {
    const FieldType& t = *from.type;
    switch (t.kind) {
        case FieldKind::String: to.as<std::string>() = from.as<std::string>(); return;
        case FieldKind::Enum: t.setInt(to.ptr, t.getInt(from.ptr)); return;
        case FieldKind::ObjectRef: {
            Object* o = t.getRef(from.ptr);
            if (o && remap) {
                // A null answer keeps the original reference, so links to objects outside a cloned
                // tree still point at the same object.
                if (Object* mapped = remap(o, context)) o = mapped;
            }
            t.setRef(to.ptr, o);
            return;
        }
        case FieldKind::Record: {
            Collect a, b;
            t.visit(from.ptr, a);
            t.visit(to.ptr, b);
            // Pairs fields by position, which relies on both records listing the same fields in
            // the same order.
            for (size_t i = 0; i < a.fields.size() && i < b.fields.size(); ++i)
                CopyField(a.fields[i], b.fields[i], remap, context);
            return;
        }
        case FieldKind::Array:
        case FieldKind::List: {
            size_t n = t.size(from.ptr);
            // Resize first: it may move the target's storage, so element addresses are taken only
            // afterwards. Copying 3 elements over 5 drops the last two.
            t.resize(to.ptr, n);
            for (size_t i = 0; i < n; ++i)
                CopyField({t.element, t.at(from.ptr, i)}, {t.element, t.at(to.ptr, i)}, remap, context);
            return;
        }
        default: std::memcpy(to.ptr, from.ptr, PrimitiveSize(t.kind)); return;
    }
}

}  // namespace engine
