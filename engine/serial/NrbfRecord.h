#pragma once
// A record read from a binary record file, of whichever registered class the file named: owns the record and
// hands it out as its own class only.

#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/core/Fields.h"

namespace engine {

class NrbfRecord {
public:
    template <FieldRecord T>
    static NrbfRecord Make() {
        return NrbfRecord(
            new T(), [](void* p) { delete static_cast<T*>(p); }, typeid(T), &FieldTypeOf<T>());
    }

    // The record when it is of class T, otherwise null.
    template <class T>
    T* As() const {
        return type_ == typeid(T) ? static_cast<T*>(ptr_.get()) : nullptr;
    }
    // Takes the record out when it is of class T; otherwise none, and the record stays here.
    template <class T>
    std::unique_ptr<T> Take() {
        if (type_ != typeid(T)) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(ptr_.release()));
    }

    bool empty() const { return !ptr_; }
    std::type_index type() const { return type_; }
    // The full class name the record is saved under.
    std::string_view className() const { return fieldType_->name; }
    std::string_view moduleName() const { return fieldType_->module; }
    FieldRef ref() const { return FieldRef{fieldType_, ptr_.get()}; }

private:
    using Deleter = void (*)(void*);
    NrbfRecord(void* p, Deleter d, std::type_index type, const FieldType* fieldType)
        : ptr_(p, d), type_(type), fieldType_(fieldType) {}

    std::unique_ptr<void, Deleter> ptr_;
    std::type_index type_;
    const FieldType* fieldType_;
};

}  // namespace engine
