#pragma once
// Classes found by name at run time: components in scene files, game modes, skills, connection classes.
// Each class is registered once under its design name and the base it is created as.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class TypeRegistry {
public:
    using Maker = std::function<void*()>;
    // Throws a null pointer of the registered class: a handler for any of its public bases catches it.
    using Probe = void (*)();

    template <class Base, class T>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Base, T>);
        return Add(typeid(Base), typeid(T), std::move(name), [] { return static_cast<void*>(static_cast<Base*>(new T())); },
                   [] { throw static_cast<T*>(nullptr); });
    }

    // A new object of the class registered under `name` for `Base`, or none.
    template <class Base>
    static std::unique_ptr<Base> Create(std::string_view name) {
        return std::unique_ptr<Base>(static_cast<Base*>(Make(typeid(Base), name)));
    }

    template <class Base>
    static bool Has(std::string_view name) {
        return Find(typeid(Base), name);
    }

    // Names registered for `Base`, in registration order.
    template <class Base>
    static std::vector<std::string> NamesOf() {
        return Names(typeid(Base));
    }

    // Every registered class deriving from `Base` at any depth, whatever base it was registered under (`Base`
    // itself excluded), each once under its first name, in registration order. Nothing in the language
    // says whether a class known only by its entry derives from another, but a thrown pointer to it is
    // caught by a handler for any public base: that answers it without making an object.
    template <class Base>
    static std::vector<std::string> DerivedFrom() {
        return Matching(typeid(Base), [](Probe probe) {
            try {
                probe();
            } catch (Base*) {
                return true;
            } catch (...) {
            }
            return false;
        });
    }

    // The name a concrete class was registered under (for any base), or empty.
    static std::string_view NameOf(std::type_index type);

private:
    static bool Add(std::type_index base, std::type_index type, std::string name, Maker make, Probe probe);
    static std::vector<std::string> Matching(std::type_index exclude, bool (*test)(Probe));
    static void* Make(std::type_index base, std::string_view name);
    static bool Find(std::type_index base, std::string_view name);
    static std::vector<std::string> Names(std::type_index base);
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// Registers `Class` under its own name as a `Base`; put it in the class's .cpp file at namespace scope.
#define ENGINE_REGISTER_AS(Base, Class, Name)                                                                \
    namespace {                                                                                           \
    [[maybe_unused]] const bool ENGINE_CONCAT(registered_, __LINE__) =                                    \
        ::engine::TypeRegistry::Register<Base, Class>(Name);                                              \
    }
#define ENGINE_REGISTER(Base, Class) ENGINE_REGISTER_AS(Base, Class, #Class)
