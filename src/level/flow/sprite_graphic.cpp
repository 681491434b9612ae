/*
 * Forwards every picture call to the sprite renderer on the same object and keeps no copy of tint,
 * sprite or sorting, so a change made directly on the renderer shows in the next read.
 */
#include "level/flow/sprite_graphic.h"

#include "engine/scene/object.h"

namespace VisualFlow {

engine::SpriteRenderer& SpriteGraphic::Sprite() const {
    auto* sprite = GetObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) throw engine::MissingReference(GetObject().Path() + " has no sprite renderer");
    return *sprite;
}

engine::Color SpriteGraphic::GetColor() const { return Sprite().color; }

void SpriteGraphic::SetColor(engine::Color color) { Sprite().color = color; }

engine::AssetPath SpriteGraphic::GetSprite() const { return Sprite().sprite; }

void SpriteGraphic::SetSprite(const engine::AssetPath& sprite) { Sprite().SetSprite(sprite.address); }

void SpriteGraphic::SetSortingLayer(const std::string& layer) { Sprite().sortingLayer = layer; }

void SpriteGraphic::SetSortingOrder(int order) { Sprite().sortingOrder = order; }

void SpriteGraphic::OnEnable() {
    // Unlike Sprite, which throws, switching on or off passes quietly over an object without a
    // renderer.
    if (auto* sprite = GetObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

void SpriteGraphic::OnDisable() {
    if (auto* sprite = GetObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

}  // namespace VisualFlow
