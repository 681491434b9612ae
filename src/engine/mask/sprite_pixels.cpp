#include "engine/mask/sprite_pixels.h"

namespace engine {

PixelsView SpritePixels::Take(SpriteRenderer& sprite) {
    const Texture* texture = sprite.CurrentTexture();  // takes up a picture that finished loading
    // Asked for as soon as the sprite asks for its picture, so both are rasterised side by side
    // and the mask is ready in the frame the sprite is.
    if (const std::string& address = sprite.PictureAddress(); !address.empty()) {
        if (load_.IsValid() && load_.Address() != address) Drop();
        if (!load_.IsValid()) load_ = Assets::Load<PicturePixels>(address);
    }
    if (!texture) return {};
    const Picture* picture = sprite.CurrentPicture();
    if (!picture) {
        // A texture made by code: only one that keeps its pixels can be taken.
        Drop();
        const auto* kept = texture->Pixels();
        return kept ? PixelsView{kept->data(), texture->Width(), texture->Height()} : PixelsView{};
    }
    // Null while loading, after a failure (which was logged), and while another density loads.
    auto pixels = load_.Address() == Picture::Address(picture->file, picture->scale) ? load_.Result() : nullptr;
    return pixels ? PixelsView{pixels->pixels.data(), pixels->width, pixels->height} : PixelsView{};
}

void SpritePixels::Drop() {
    if (load_.IsValid()) Assets::Release(load_);
    load_ = {};
}

}  // namespace engine
