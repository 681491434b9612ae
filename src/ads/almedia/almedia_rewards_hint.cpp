/*
 * Builds a coach mark in code over one button. Show lays out a full-screen canvas, converts the
 * button's screen box into that canvas's units, frames it with four dim panels and hangs an
 * optional hand and a message below. Taps on the panels and on the button itself both lead to
 * Close, which fades the overlay and destroys it. The button belongs to the caller and the text
 * hook to a global registry, so both links are undone when the overlay goes.
 */
#include "ads/almedia/almedia_rewards_hint.h"

#include <algorithm>

#include "engine/host/driver_hooks.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace AlmediaLink {

namespace {

/// A child laid out from the overlay's bottom-left corner.
engine::Object& Child(engine::Object& parent, const std::string& name, engine::Vec2 pivot, engine::Vec2 at,
                      engine::Vec2 size) {
    // With both anchors on the parent's corner, anchoredPosition counts from the bottom left and
    // sizeDelta is the real size. The layout numbers in Show depend on this.
    auto& o = parent.GetWorld().Create(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = pivot;
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return o;
}

}  // namespace

AlmediaRewardsHint* AlmediaRewardsHint::Show(engine::Button& button, const std::string& message,
                                             const engine::Label* fontFrom, const std::string& handSprite) {
    auto& world = engine::Engine::Current().GetWorld();
    auto& overlay = world.Create("AlmediaRewardsHint");
    auto& rect = overlay.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size stretch the overlay over the whole canvas.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.sortingOrder = SortingOrder;
    canvas.referenceResolution = {ReferenceWidth, ReferenceHeight};
    canvas.scaleMode = engine::ScaleMode::MatchWidthOrHeight;
    // Zero scales by width alone: the overlay stays 1080 units wide and its height follows the
    // screen's shape.
    canvas.matchWidthOrHeight = 0;
    overlay.AddComponent<engine::GraphicRaycaster>();
    auto& fade = overlay.AddComponent<engine::CanvasGroup>();
    fade.alpha = 0;
    auto& hint = overlay.AddComponent<AlmediaRewardsHint>();
    hint.group = engine::Ref<engine::CanvasGroup>(fade);
    hint.target = engine::Ref<engine::Button>(button);

    // The button's box in overlay units, from the overlay's bottom left.
    engine::Canvas::ForceUpdateCanvases();
    // Read only after the forced update, because the canvas was created a moment ago and its
    // scaled size is needed now.
    engine::Vec2 size = canvas.Size();
    engine::Rect local = rect.GetRect();
    // A button without a RectTransform leaves both corners at zero, so the hole falls in the
    // bottom-left corner.
    engine::Vec2 lo{0}, hi{0};
    if (auto* targetRect = button.GetObject().GetComponent<engine::RectTransform>()) {
        engine::Rect screen = targetRect->ScreenRect();
        rect.ScreenToLocal({screen.x, screen.y}, lo);
        rect.ScreenToLocal({screen.x + screen.width, screen.y + screen.height}, hi);
        // Local points are measured from the rect's own origin; subtracting its lower-left corner
        // makes them count from the bottom left, as Child expects.
        lo -= engine::Vec2(local.x, local.y);
        hi -= engine::Vec2(local.x, local.y);
    }
    // A button spanning 400..600 by 200..300 gives a hole of 384..616 by 184..316.
    float x0 = lo.x - HolePadding, y0 = lo.y - HolePadding, x1 = hi.x + HolePadding, y1 = hi.y + HolePadding;
    float centreX = (x0 + x1) * 0.5f;

    const engine::Color dim = engine::Color::Rgb(0x000000).WithAlpha(DimAlpha);
    struct Panel {
        const char* name;
        engine::Vec2 at, size;
    };
    // Below and above take the full width, left and right only the hole's height, so no two panels
    // overlap and darken twice. On 1080 x 1920 with that hole they measure 1080 x 184, 1080 x
    // 1604, 384 x 132 and 464 x 132. The clamps stop a hole that reaches past an edge from giving
    // a negative size.
    const Panel panels[] = {{"DimBelow", {0, 0}, {size.x, std::max(0.0f, y0)}},
                            {"DimAbove", {0, y1}, {size.x, std::max(0.0f, size.y - y1)}},
                            {"DimLeft", {0, y0}, {std::max(0.0f, x0), y1 - y0}},
                            {"DimRight", {x1, y0}, {std::max(0.0f, size.x - x1), y1 - y0}}};
    for (const Panel& p : panels) {
        auto& o = Child(overlay, p.name, {0, 0}, p.at, p.size);
        o.AddComponent<engine::Image>().color = dim;
        auto& close = o.AddComponent<engine::Button>();
        close.pressDepth = 0;
        close.clicked.Add(&hint, &AlmediaRewardsHint::Close);
    }

    float line = y0;
    if (!handSprite.empty()) {
        // The pivot puts the point 38% across the hand's top edge under the hole's centre. The 100
        // x 100 size is provisional; SetNativeSize replaces it.
        auto& hand = Child(overlay, "Hand", {0.38f, 1}, {centreX, y0 - 6}, {100, 100});
        auto& image = hand.AddComponent<engine::Image>();
        // The hand must not catch taps, so that they reach the panel behind it and close the hint.
        image.raycastTarget = false;
        image.SetSprite(handSprite);
        image.SetNativeSize();
        auto* handRect = hand.GetComponent<engine::RectTransform>();
        float restY = y0 - 6;
        engine::Tweens::To(
            hand, [handRect] { return handRect->anchoredPosition.y; },
            [handRect](float y) { handRect->SetAnchoredPosition({handRect->anchoredPosition.x, y}); }, restY - HandBob,
            0.45f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
        // The message starts below the hand's lowest swing. With y0 at 1000 and a sprite 120 tall,
        // the hand rests at 994 and the line is 994 - 120 - 18 = 856.
        line = restY - handRect->sizeDelta.y - HandBob;
    }

    // Half the message is 380 wide, so a margin of 410 keeps it 30 units from either side. A hole
    // centred at 900 puts the message at 670, covering 290..1050.
    float messageX = std::max(MessageMargin, std::min(centreX, size.x - MessageMargin));
    hint.messageCentreX = messageX;
    auto& text = Child(overlay, "Message", {0.5f, 1}, {messageX, line - 24}, {MessageWidth, MessageHeight});
    auto& label = text.AddComponent<engine::Label>();
    if (fontFrom) label.font = fontFrom->font;
    label.fontSize = 54;
    label.color = engine::Color::Rgb(0xFFFFFF);
    label.alignment = engine::Alignment::UpperCenter;
    label.wrap = true;
    label.raycastTarget = false;
    label.SetText(message);
    // Outside scripts read the coach mark's message like any screen's words.
    hint.textsHook_ =
        engine::DriverHooks::AddTexts([ref = engine::Ref<engine::Label>(label)](std::vector<std::string>& out) {
            // The hook holds a Ref, so a call after the label is gone adds nothing.
            if (auto* l = ref.TryGet(); l && l->GetObject().ActiveInHierarchy()) out.push_back(l->text);
        });

    // This adds to the button's own handlers; a tap through the hole still does the button's work.
    button.clicked.Add(&hint, &AlmediaRewardsHint::Close);
    engine::Tweens::Fade(overlay, fade, 1, 0.25f);
    // The world owns the hint, and the pointer is dead once the fade in Close has finished.
    return &hint;
}

void AlmediaRewardsHint::Close() {
    // A second tap during the fade would otherwise start another fade and another destroy.
    if (closing) return;
    closing = true;
    if (auto* button = target.TryGet()) button->clicked.Remove(this, &AlmediaRewardsHint::Close);
    auto* fade = group.TryGet();
    // Without the group there is nothing to fade, so the overlay goes at once.
    if (!fade) {
        GetObject().GetWorld().Destroy(&GetObject());
        return;
    }
    // Lets touches through to the game while the overlay is still fading.
    fade->SetBlocksRaycasts(false);
    engine::Object* overlay = &GetObject();
    engine::Tweens::Fade(*overlay, *fade, 0, 0.2f).OnComplete([overlay] { overlay->GetWorld().Destroy(overlay); });
}

// Covers a hint that goes without OnDestroy having run; a zero id means the hook is already
// removed.
AlmediaRewardsHint::~AlmediaRewardsHint() {
    if (textsHook_) engine::DriverHooks::Remove(textsHook_);
}

// Also covers an overlay destroyed by something other than Close, when the button would still hold
// a handler to this component.
void AlmediaRewardsHint::OnDestroy() {
    if (auto* button = target.TryGet()) button->clicked.Remove(this, &AlmediaRewardsHint::Close);
    if (textsHook_) engine::DriverHooks::Remove(textsHook_);
    textsHook_ = 0;
}

}  // namespace AlmediaLink
