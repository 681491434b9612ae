#pragma once
// The launch counter: counts application launches in the stored settings and tells whether this
// launch is the first one. It holds no state of its own.

namespace SessionManagement {

class IGameSession {
public:
    virtual ~IGameSession() = default;
    virtual int SessionCount() const = 0;
    /// Writes the count and flushes the store.
    virtual void SetSessionCount(int count) = 0;
    virtual bool IsFirstSession() const = 0;
    /// Once per launch, before anything reads the count.
    virtual void RecordSession() = 0;
};

class GameSession final : public IGameSession {
public:
    int SessionCount() const override;
    void SetSessionCount(int count) override;
    bool IsFirstSession() const override { return SessionCount() == 1; }
    void RecordSession() override { SetSessionCount(SessionCount() + 1); }
};

}  // namespace SessionManagement
