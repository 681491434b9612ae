/*
 * Switches path markers on and off, a skeleton through its renderer and a plain sprite through its
 * whole object.
 */
#include "level/hints/hint.h"

#include "engine/scene/object.h"

namespace VisualFlow {

void SpineHintGraphic::SetActive(bool active) {
    shown_ = active;
    Show();
}

void SpineHintGraphic::SetColor(engine::Color color) { skeletonAnimation->SetColor(color); }

void SpineHintGraphic::Show() {
    // A SetActive(true) made while the component is disabled is remembered and takes effect at the
    // next OnEnable.
    if (auto* s = skeletonAnimation.TryGet()) s->SetRendererEnabled(shown_ && Enabled());
}

}  // namespace VisualFlow

void SpirteHintGraphic::SetActive(bool active) {
    if (auto o = ObjectRef()) o->SetActive(active);
}

void SpirteHintGraphic::SetColor(engine::Color) {
    if (auto o = ObjectRef()) o->SetActive(false);
}
