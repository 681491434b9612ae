/*
 * Exercises the consent step that runs before ads, and the guard that filters uncaught background
 * exceptions. The scripted platform keeps the callbacks the handler gives it, so a test can answer
 * early, late or not at all while it steps frames and watches the returned task. The local
 * platform is tested against settings stored in a temporary folder, which carry the answer from
 * one simulated launch to the next. The guard tests install a handler in a runtime and send errors
 * through it.
 */
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "ads/consent/consent_handler.h"
#include "ads/consent/crash_guard.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "services/local/local_consent.h"
#include "services/local/uncaught_exceptions.h"
#include "support/engine_fixture.h"

using Modules::Ads::ConsentHandler;

namespace {

/// A consent platform the test answers by hand.
class ScriptedPlatform final : public services::IConsentPlatform {
public:
    // Both callbacks are empty until the handler makes the matching request. A test must answer
    // the update before the form, since calling an empty std::function throws.
    std::function<void(std::optional<services::ConsentFormError>)> update;
    std::function<void(std::shared_ptr<services::IConsentForm>, std::optional<services::ConsentFormError>)> load;
    bool canRequestAds = false;
    void RequestConsentInfoUpdate(const services::ConsentRequest& r,
                                  std::function<void(std::optional<services::ConsentFormError>)> u) override {
        // Checked on every request, so each test using this platform also verifies that the age
        // tag stays off.
        EXPECT_FALSE(r.tagForUnderAgeOfConsent);
        update = std::move(u);
    }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<services::IConsentForm>, std::optional<services::ConsentFormError>)> l)
        override {
        load = std::move(l);
    }
    bool CanRequestAds() const override { return canRequestAds; }
};

class CountingForm final : public services::IConsentForm {
public:
    int shows = 0;
    // The callback is dropped, so the form is never reported as dismissed. A step that waited for
    // the user's answer would not finish with this form.
    void Show(std::function<void(std::optional<services::ConsentFormError>)>) override { ++shows; }
};

class ConsentTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<ScriptedPlatform> platform = std::make_shared<ScriptedPlatform>();
    ConsentHandler handler{platform};
    std::shared_ptr<CountingForm> form = std::make_shared<CountingForm>();
    // Declared after the handler, so the task is destroyed before the object it runs on.
    engine::Task<> step;
    void Start() { step = handler.InitAdmobConsent(); }
    bool Done() const { return step.IsDone(); }
};

// Runs the same exchange twice. With ads not yet allowed the form is shown once; with ads allowed
// it is loaded but not shown. The task finishes in both cases, although the shown form never
// answers.
TEST_F(ConsentTest, TheFormIsShownOnlyWhenAdsMayNotBeRequestedAndTheStepDoesNotWaitForIt) {
    for (bool canRequest : {false, true}) {
        auto p = std::make_shared<ScriptedPlatform>();
        p->canRequestAds = canRequest;
        ConsentHandler h(p);
        auto f = std::make_shared<CountingForm>();
        auto task = h.InitAdmobConsent();
        Step(10);
        p->update(std::nullopt);
        p->load(f, std::nullopt);
        Step(2);
        EXPECT_TRUE(task.IsDone());
        EXPECT_TRUE(h.IsConsentLoaded());
        EXPECT_EQ(f->shows, canRequest ? 0 : 1);
    }
    // The log is counted over both passes, hence two of each line.
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Google Admob Consent Loaded before timeout"), 2);
    EXPECT_EQ(Logged(engine::LogLevel::Info, "[UMP] Consent Load Completed!"), 2);
}

TEST_F(ConsentTest, AFailedUpdateEndsTheStepAtOnceWithoutAForm) {
    Start();
    platform->update(services::ConsentFormError{"offline"});
    EXPECT_EQ(Logged(engine::LogLevel::Error, "[UMP] offline"), 1);
    // Still empty, which shows that no form was requested after the failed update.
    EXPECT_FALSE(platform->load);
    Step(2);
    EXPECT_TRUE(Done());
    EXPECT_TRUE(handler.IsConsentLoadFailed());
    // A failure also counts as an answer in time, so this line is logged although no form came.
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Google Admob Consent Loaded before timeout"), 1);
}

TEST_F(ConsentTest, NoAnswerInFiveSecondsTimesOutAndALateFormIsNeverShown) {
    Start();
    Step(60 * 4);
    EXPECT_FALSE(Done());
    // 240 + 62 frames come to just over five seconds at sixty frames a second, so the limit falls
    // between the two checks.
    Step(62);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Google Admob Consent Timeout"), 1);
    int loaded = 0;
    handler.OnConsentLoaded.Add([&] { ++loaded; });
    // Answers are still processed after the timeout: the form is requested, stored and announced
    // through OnConsentLoaded. Only showing it is left out, and CanShowConsent tells the caller
    // that it can still be done.
    platform->update(std::nullopt);
    platform->load(form, std::nullopt);
    Step(5);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(handler.ConsentForm(), form);
    EXPECT_EQ(form->shows, 0);
    EXPECT_TRUE(handler.CanShowConsent());
}

class LocalConsentTest : public testing_support::EngineTest {
protected:
    LocalConsentTest() : store(disk, (folder / "settings").string()) {
        std::filesystem::create_directories(folder);
        // Prefs is global and now points at this fixture's store.
        engine::Prefs::Use(&store);
    }
    ~LocalConsentTest() override {
        // Must happen before the members are destroyed, or Prefs would be left pointing at a dead
        // store.
        engine::Prefs::Use(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Members are initialised in declaration order, so the folder and the disk have to stay above
    // the store that is built from them.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "ads-consent-test";
    engine::DiskFileSystem disk;
    engine::StoredSettings store;
};

class AnsweringDisplay final : public services::IConsentFormDisplay {
public:
    bool accept = false;
    int shown = 0;
    // Answers inside the call, so the platform has its reply before ShowConsentForm returns.
    void ShowConsentForm(std::function<void(bool)> answered) override {
        ++shown;
        answered(accept);
    }
};

TEST_F(LocalConsentTest, NeedsNoneByDefaultAndWithTheSettingAsksOnceAndRemembers) {
    auto display = std::make_shared<AnsweringDisplay>();
    {
        auto free = std::make_shared<services::LocalConsentPlatform>();
        free->SetDisplay(display);
        ConsentHandler h(free);
        auto task = h.InitAdmobConsent();
        Step(60);
        EXPECT_TRUE(task.IsDone());
        EXPECT_EQ(display->shown, 0);
    }
    // Each pass builds a new platform and handler, as a restart would. Only the stored settings
    // and the display's counter carry over.
    for (int launch = 0; launch < 2; ++launch) {
        auto asking = std::make_shared<services::LocalConsentPlatform>(services::LocalConsentSettings{true, 0.2});
        asking->SetDisplay(display);
        ConsentHandler h(asking);
        auto task = h.InitAdmobConsent();
        Step(60);
        EXPECT_TRUE(task.IsDone());
        // The display refuses, since accept stays false, yet ads may be requested: what counts
        // here is that an answer was given, not that it was yes.
        EXPECT_TRUE(asking->CanRequestAds());
    }
    EXPECT_EQ(display->shown, 1);  // the second launch remembers the answer
    EXPECT_EQ(engine::Prefs::GetString(services::LocalConsentPlatform::PurposeConsentsKey), "0000000000");
    EXPECT_EQ(services::LocalConsentPlatform::Answer(), false);
}

// Holds a single handler and names thread 1 as the main one, so an error on thread 7 counts as a
// background failure.
class FakeRuntime final : public services::IUncaughtExceptions {
public:
    std::shared_ptr<services::UncaughtExceptionHandler> handler;
    std::shared_ptr<services::UncaughtExceptionHandler> DefaultUncaughtExceptionHandler() const override {
        return handler;
    }
    void SetDefaultUncaughtExceptionHandler(std::shared_ptr<services::UncaughtExceptionHandler> h) override {
        handler = std::move(h);
    }
    std::int64_t MainThreadId() const override { return 1; }
};

TEST(CrashGuardTest, SwallowsOnlyTheKnownBackgroundFailure) {
    FakeRuntime runtime;
    std::vector<std::string> passedOn;
    runtime.handler = std::make_shared<services::UncaughtExceptionHandler>(
        [&](std::int64_t, const services::UncaughtError& e) { passedOn.push_back(e.className); });
    // The guard takes the place of the recording handler and forwards to it whatever it does not
    // swallow.
    Modules::Ads::AdsBackgroundCrashGuard::Install(runtime);
    auto guard = runtime.handler;
    Modules::Ads::AdsBackgroundCrashGuard::Install(runtime);  // once only
    EXPECT_EQ(runtime.handler, guard);
    const std::string known = "at com.google.android.gms.internal.ads.zz\nat android.view.Choreographer.doFrame";
    struct Case {
        std::int64_t thread;
        const char* cls;
        std::string trace;
        bool swallowed;
    };
    // The first case meets every condition. Each of the others changes one of them: the main
    // thread, a trace without the ads frame, or another exception class. One mismatch is enough
    // for the error to be passed on.
    const Case cases[] = {{7, "java.lang.ClassCastException", known, true},
                          {1, "java.lang.ClassCastException", known, false},
                          {7, "java.lang.ClassCastException", "at android.view.Choreographer.doFrame", false},
                          {7, "java.lang.IllegalStateException", known, false}};
    for (const auto& c : cases) {
        passedOn.clear();
        (*runtime.handler)(c.thread, {c.cls, c.trace});
        // An empty list means the earlier handler was not called. It is cleared before each case,
        // so results do not mix.
        EXPECT_EQ(passedOn.empty(), c.swallowed) << c.cls << " on " << c.thread;
    }
}

}  // namespace

namespace {

TEST(CrashGuardTest, TheLocalRuntimeReportsOnTheThreadThatFailed) {
    services::LocalUncaughtExceptions runtime;
    // With no handler installed, Report returns false.
    EXPECT_FALSE(runtime.Report({"java.lang.ClassCastException", ""}));
    std::int64_t seen = 0;
    runtime.SetDefaultUncaughtExceptionHandler(std::make_shared<services::UncaughtExceptionHandler>(
        [&](std::int64_t thread, const services::UncaughtError&) { seen = thread; }));
    // The handler runs on the reporting thread. Joining it first makes the read of seen below free
    // of a race.
    std::thread([&] { runtime.Report({"java.lang.IllegalStateException", ""}); }).join();
    // Zero is the starting value, so anything else proves that the handler ran.
    EXPECT_NE(seen, 0);
    EXPECT_NE(seen, runtime.MainThreadId());
}

}  // namespace
