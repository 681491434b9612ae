/*
 * Carries out the feedback steps of a level, mostly by handing one call to a service, a component
 * or the broadcaster and completing at once. `Vibrate`, `BubbleChat` and `ShowRewardAds` hold the
 * run instead, and pass their token to each wait. The text typed by `BubbleChat` is first cut into
 * whole characters by the UTF-8 helpers here. `ShowRewardAds` depends on a listener added during
 * initialization, which sets the flag its run waits for.
 */
#include "level/actions/feedback_actions.h"

#include <fmt/format.h>

#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/tween/tweens.h"
#include "level/flow/level_services.h"
#include "level/flow/messages.h"

namespace VisualFlow {

engine::Task<> PlayAudio::OnExecuting(engine::CancellationToken) {
    if (auto* source = audioSource.TryGet()) {
        source->SetClip(audioClip);
        source->Play();
    }
    co_return;
}

// Playing needs both a name and `Play`; an empty name takes the stop branch even with `Play` set.
engine::Task<> PlayAudioByAudioMaster::OnExecuting(engine::CancellationToken) {
    if (!nameMusic.empty() && Play)
        LevelServices::Audio().PlaySound(nameMusic);
    else
        LevelServices::Audio().StopSound(nameMusic);
    co_return;
}

engine::Task<> Vibrate::OnExecuting(engine::CancellationToken token) {
    LevelServices::Vibration().Play(static_cast<std::int64_t>(milliseconds));
    // The wait keeps the action running for the length of the vibration; without it the action
    // would complete as soon as the vibration started.
    co_await engine::DelayMs(milliseconds, token);
}

namespace {

// How many bytes the UTF-8 sequence starting with `lead` takes (a stray byte counts as one).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Strips the marker bits and joins the payloads, six bits for each continuation byte. For example
// E1 BA BF gives 0x1000 | 0xE80 | 0x3F = 0x1EBF, the letter ế. The caller must make sure that
// `length` bytes exist from `at`.
char32_t Decode(const std::string& s, std::size_t at, std::size_t length) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    switch (length) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// Marks that belong to the character before them: combining accents (Vietnamese may come
// decomposed), variation selectors, and what a zero-width joiner ties on.
bool Joins(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           (c >= 0x3099 && c <= 0x309A) || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF);
}

}  // namespace

// Walks the bytes one code point at a time and either starts a new entry or extends the last one.
// An "e" followed by U+0302 and U+0301 gives one entry of five bytes, so it is typed in one step.
// No byte is dropped: the entries joined together give the input again, and an empty input gives
// an empty list.
std::vector<std::string> BubbleChat::Characters(const std::string& utf8) {
    std::vector<std::string> out;
    bool joinNext = false;
    for (std::size_t i = 0; i < utf8.size();) {
        // The clamp keeps a sequence cut off by the end of the text from reading past it.
        std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) n = 1;  // broken sequence: one byte
        const char32_t c = Decode(utf8, i, n);
        // A mark at the very start has nothing to attach to, so it opens its own entry; the
        // emptiness test also guards `out.back()`.
        if (!out.empty() && (joinNext || Joins(c)))
            out.back().append(utf8, i, n);
        else
            out.emplace_back(utf8, i, n);
        // A zero-width joiner attaches to the entry before it and pulls in the next code point
        // too, so an emoji built from several joined parts appears at once.
        joinNext = c == 0x200D;
        i += n;
    }
    return out;
}

engine::Task<> BubbleChat::OnExecuting(engine::CancellationToken token) {
    const std::string text = LevelServices::Texts().GetLocalizedString(dialogId);
    TextLabel& label = *chatText;
    engine::Ref<TextLabel> keep(label);
    // Each step appends to what the label currently shows, so the old text has to be cleared
    // first.
    keep->SetText("");
    for (const std::string& character : Characters(text)) {
        keep->SetText(keep->GetText() + character);
        // The delay follows each character, so a line of 10 characters takes 300 ms in all.
        co_await engine::DelayMs(typingCharacterDelay, token);
    }
}

}  // namespace VisualFlow

engine::Task<> StopSound::OnExecuting(engine::CancellationToken) {
    VisualFlow::LevelServices::Audio().StopSound(nameMusic);
    co_return;
}

// The message is a template argument, given as the address of a constant, and is read through that
// pointer when the action runs.
template <const char* const* Message>
engine::Task<> BroadcastAction<Message>::OnExecuting(engine::CancellationToken) {
    engine::Broadcaster::Broadcast(*Message);
    co_return;
}

// The body above is visible only in this source file, so each message in use needs its own
// instantiation here.
template class BroadcastAction<&VisualFlow::Messages::kPlayAgain>;
template class BroadcastAction<&VisualFlow::Messages::kShowWinIcon>;
template class BroadcastAction<&VisualFlow::Messages::kPlayWinParticle>;
template class BroadcastAction<&VisualFlow::Messages::kInteraction>;
template class BroadcastAction<&VisualFlow::Messages::kCorrectOption>;

engine::Task<> DisableUIInteract::OnExecuting(engine::CancellationToken) {
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kDisableUiInteract, false);
    co_return;
}

engine::Task<> EnabledButton::OnExecuting(engine::CancellationToken) {
    btnChoice->SetEnabled(isActive);
    co_return;
}

engine::Task<> DisableLeanSelectible::OnExecuting(engine::CancellationToken) {
    for (const auto& s : leanSelectables) s->SetEnabled(false);
    co_return;
}

engine::Task<> SetProgressFill::OnExecuting(engine::CancellationToken) {
    engine::Ref<VisualFlow::Graphic> fill = fillImage;
    // The action completes while the tween is still going, so the callbacks hold references and
    // test them on each use, in case the action or the graphic is gone by then.
    engine::Ref<SetProgressFill> self(*this);
    engine::Tweens::To(
        *this, [self] { return self ? self->loadingProgress : 0.0f; },
        [self, fill](float v) {
            if (auto* s = self.TryGet()) s->loadingProgress = v;
            // Only the drawn amount is clamped. With a target of 1.2, `loadingProgress` ends at
            // 1.2 while the graphic stays at 1.
            if (auto* f = fill.TryGet()) f->SetFillAmount(engine::Clamp01(v));
        },
        targetFill, duration);
    co_return;
}

engine::Task<> ShowRewardAds::OnInitializing() {
    co_await VisualFlow::VisualAction::OnInitializing();
    // Listening starts at initialization, so a completion message that arrives before the run is
    // remembered in `complete` and satisfies the wait.
    engine::Broadcaster::AddListener(VisualFlow::Messages::kSetActionComplete, this, &ShowRewardAds::SetActionComplete);
}

void ShowRewardAds::OnDisable() {
    // The message, object and method match those given to `AddListener`, which is what identifies
    // the subscription to remove.
    engine::Broadcaster::RemoveListener(VisualFlow::Messages::kSetActionComplete, this,
                                        &ShowRewardAds::SetActionComplete);
}

engine::Task<> ShowRewardAds::OnExecuting(engine::CancellationToken token) {
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPlayRewardAds);
    co_await engine::WaitUntil([this] { return complete; }, token);
    // The end action is awaited with the same token, so this action finishes only after it, and a
    // cancellation reaches it too.
    co_await endAction->Execute(token);
}

void UpdateFinishActionProgess::FixedUpdate() {
    for (const auto& t : targets)
        if (t->Completed()) ++progress;
    progressTxt->SetText(fmt::format("{}/{}", progress, targets.size()));
    // The count is rebuilt on each step, so it goes back to zero here; otherwise targets already
    // completed would be added again at the next step.
    progress = 0;
}
