#pragma once
// Referable is the base of everything the scene owns (objects and components). Ref<T> is how
// everything else points at one: it turns false once the target is destroyed, and using it then
// throws MissingReference instead of touching freed memory.

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Thrown when an empty or destroyed reference is used. Bad data is an error, never a crash.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Referable : public std::enable_shared_from_this<Referable> {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() {
        if (watched_ && alive_) CountDeath();
    }

    /// False from the moment the engine destroys it; its memory may live on a little longer
    /// (a running member coroutine keeps it), but nothing may use it.
    bool IsAlive() const { return alive_; }
    /// True between Destroy and the end of the frame, when destruction takes effect.
    bool IsDying() const { return dying_; }
    virtual std::string DebugName() const { return "object"; }

    /// From now on this one's end counts in WatchedDeaths(): once when it is doomed, and once when
    /// it is destroyed or freed; one that has already ended counts at once. Holders of many
    /// pointers to watched referables need look at them again only when that count has moved.
    void Watch() const {
        if (watched_) return;
        watched_ = true;
        if (!alive_) CountDeath();
    }
    static std::uint64_t WatchedDeaths() { return watchedDeaths_.load(std::memory_order_relaxed); }

protected:
    friend class Scene;
    friend class Object;
    void MarkDying() {
        if (watched_ && !dying_) CountDeath();
        dying_ = true;
    }
    void MarkDead() {
        if (watched_ && alive_) CountDeath();
        alive_ = false;
        dying_ = true;
    }

private:
    static void CountDeath() { watchedDeaths_.fetch_add(1, std::memory_order_relaxed); }

    static inline std::atomic<std::uint64_t> watchedDeaths_{1};  // 0 is never a current count
    bool alive_ = true;
    bool dying_ = false;
    mutable bool watched_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) keep_ = static_cast<const Referable*>(target)->weak_from_this();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), keep_(other.keep_) {}

    /// Live: set, and the target not destroyed.
    explicit operator bool() const { return ptr_ && !keep_.expired() && ptr_->IsAlive(); }
    bool IsSet() const { return ptr_ != nullptr; }

    T* Get() const {
        if (!*this) throw MissingReference(ptr_ ? "reference to a destroyed object" : "reference is not set");
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    /// The target when live, otherwise null; never throws.
    T* TryGet() const { return *this ? ptr_ : nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Ref& a, const T* b) { return a.ptr_ == b; }

    void Reset() {
        ptr_ = nullptr;
        keep_.reset();
    }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<const Referable> keep_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
