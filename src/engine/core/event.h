#pragma once
// Event<Args...>: a list of handlers raised together. A handler is identified by its object and
// member function (or by the id Add returns for a plain function). A raise calls the list as it
// stood when the raise began; handlers whose object is gone are skipped and dropped.

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Identifies a plain-function handler for Remove.
struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds `method` of `object`. When the object is a scene object or component, the handler
    /// goes with it.
    template <class T, class M>
    void Add(T* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        Handler h;
        h.key = KeyOf(object, method);
        if constexpr (std::is_base_of_v<Referable, T>) {
            h.life = static_cast<const Referable*>(object)->weak_from_this();
            h.tracked = !h.life.expired();
        }
        h.call = [object, method](Args... args) { (object->*method)(args...); };
        Mutable().push_back(std::move(h));
    }

    template <class T, class M>
    void Remove(T* object, M method) {
        // The latest addition goes first: a handler added twice is called twice and must be
        // removed twice.
        if (!handlers_) return;
        auto key = KeyOf(object, method);
        auto& list = Mutable();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->key == key) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    Connection Add(Function f) {
        Handler h;
        h.key.id = ++nextId_;
        h.call = std::move(f);
        Connection c{h.key.id};
        Mutable().push_back(std::move(h));
        return c;
    }

    void Remove(Connection c) {
        if (!c) return;
        std::erase_if(Mutable(), [&](const Handler& h) { return h.key.id == c.id; });
    }

    void Clear() { handlers_.reset(); }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (!handlers_) return;
        auto snapshot = handlers_;  // later adds and removes copy the list; this raise keeps it
        bool dead = false;
        for (const Handler& h : *snapshot) {
            if (h.tracked) {
                auto life = h.life.lock();
                if (!life || !life->IsAlive()) {
                    dead = true;
                    continue;
                }
            }
            h.call(args...);
        }
        if (dead) DropDead();
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Key {
        std::uint64_t id = 0;
        const void* object = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        friend bool operator==(const Key& a, const Key& b) {
            return a.id == b.id && a.object == b.object && std::memcmp(a.method, b.method, sizeof a.method) == 0;
        }
    };
    struct Handler {
        Key key;
        Function call;
        std::weak_ptr<const Referable> life;
        bool tracked = false;
    };

    template <class T, class M>
    static Key KeyOf(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key k;
        k.object = object;
        std::memcpy(k.method, &method, sizeof(M));
        return k;
    }

    std::vector<Handler>& Mutable() {
        if (!handlers_)
            handlers_ = std::make_shared<std::vector<Handler>>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
        return *handlers_;
    }

    void DropDead() {
        std::erase_if(Mutable(), [](const Handler& h) {
            if (!h.tracked) return false;
            auto life = h.life.lock();
            return !life || !life->IsAlive();
        });
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
