#pragma once
// SpriteGraphic: a sprite seen as a level picture. It acts on the sprite renderer of its own
// object: tint, picture, sorting; disabling it hides the sprite and enabling it shows it again.
//
//     - name: Hand
//       components: {SpriteRenderer: {sprite: hand_open.svg}, SpriteGraphic: {}}

#include "engine/render/sprite_renderer.h"
#include "level/flow/graphics.h"

namespace VisualFlow {

class SpriteGraphic final : public Graphic {
public:
    engine::Color GetColor() const override;
    void SetColor(engine::Color color) override;
    engine::AssetPath GetSprite() const override;
    void SetSprite(const engine::AssetPath& sprite) override;
    void SetSortingLayer(const std::string& layer) override;
    void SetSortingOrder(int order) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SpriteRenderer& Sprite() const;
};

}  // namespace VisualFlow
