#pragma once
// Methods of components reached by name: a message sent to one object or broadcast to an object and every
// object below it, and the events of animation clips. A component class offers a method once with
// `Messages::Register`; every component of that class (or of a class derived from it) then receives it.

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Component;
class GameObject;

// What a message carries: nothing, a flag, a whole number, a number or a text. Numbers and flags turn
// into one another as the receiving method needs; a text reaches only a method that takes a text.
using MessageValue = std::variant<std::monostate, bool, int, float, std::string>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Messages {
public:
    // Calls the method when `component` is of its class; false when it is not.
    using Receiver = std::function<bool(Component& component, const MessageValue& value)>;

    static void Register(std::string name, Receiver receiver);
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Register(std::move(name), [method](Component& c, const MessageValue&) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)();
            return t != nullptr;
        });
    }
    template <class T, class A>
    static void Register(std::string name, void (T::*method)(A)) {
        Register(std::move(name), [method](Component& c, const MessageValue& v) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(As<std::remove_cvref_t<A>>(v));
            return t != nullptr;
        });
    }

    // Every receiver on `object`, disabled components included; how many there were. With none and a receiver required, an error
    // line names the message.
    static int Send(GameObject& object, std::string_view name, const MessageValue& value = {},
                    SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same over `object` and every object below it, inactive ones included, depth first.
    static int Broadcast(GameObject& object, std::string_view name, const MessageValue& value = {},
                         SendMessageOptions options = SendMessageOptions::RequireReceiver);

    template <class A>
    static A As(const MessageValue& v);

private:
    static int Deliver(GameObject& object, std::string_view name, const MessageValue& value);
};

template <>
std::string Messages::As<std::string>(const MessageValue& v);
template <>
bool Messages::As<bool>(const MessageValue& v);
template <>
int Messages::As<int>(const MessageValue& v);
template <>
float Messages::As<float>(const MessageValue& v);

namespace detail {
struct MessageRegistration {
    template <class M>
    MessageRegistration(const char* name, M method) {
        Messages::Register(name, method);
    }
};
}  // namespace detail

}  // namespace engine

// Offers `Class::Method` as the message of its own name, once, when the module loads.
#define ENGINE_MESSAGE_JOIN2(a, b) a##b
#define ENGINE_MESSAGE_JOIN(a, b) ENGINE_MESSAGE_JOIN2(a, b)
#define ENGINE_MESSAGE(Class, Method)                                                                   \
    static const ::engine::detail::MessageRegistration ENGINE_MESSAGE_JOIN(engine_message_, __LINE__)( \
        #Method, &Class::Method);
