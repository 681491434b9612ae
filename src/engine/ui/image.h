#pragma once
// Image draws a picture (an SVG of the content folder) in its element: stretched to the element
// (Simple, or keeping the picture's proportions with `preserveAspect`), as a nine-patch whose
// corners keep their size while the middle stretches (Sliced, `border` in the picture's own
// pixels: left, bottom, right, top), or partly filled (Filled: horizontally, vertically or round
// the clock, `fillAmount` 0..1, `fillOrigin` naming the edge or the o'clock it starts from). With
// no picture it is a flat rectangle of its colour. RawImage draws any texture with a uv rectangle.

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<const char*, ImageType> entries[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> entries[] = {{"Horizontal", FillMethod::Horizontal},
                                                                     {"Vertical", FillMethod::Vertical},
                                                                     {"Radial360", FillMethod::Radial360}};
};

class Image : public Graphic {
public:
    AssetPath sprite;
    ImageType type = ImageType::Simple;
    Vec4 border{0};
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top,
    /// 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

    static void Describe(Fields<Image>& f);

    void SetSprite(const std::string& address);
    void SetFillAmount(float amount);
    /// The picture's own size in canvas units, once it has loaded (0 before).
    Vec2 NativeSize() const { return picture_ ? picture_->size : Vec2(0); }
    /// Sizes the element to the picture.
    void SetNativeSize();

protected:
    void Populate(UiMesh& mesh, const Rect& rect, float canvasScale) override;
    bool Stale() const override { return !sprite.Empty() && !picture_ && !UiPictures::Failed(loaded_, loadedScale_); }

private:
    void PopulateFilled(UiMesh& mesh, const Rect& rect);
    std::shared_ptr<const UiPicture> picture_;
    std::string loaded_;
    float loadedScale_ = 0;
};

class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    static void Describe(Fields<RawImage>& f) {
        f.Inherit<Graphic>();
        f.Optional("uvRect", &RawImage::uvRect);
    }
    void SetTexture(std::shared_ptr<Texture> t) {
        texture = std::move(t);
        SetDirty();
    }

protected:
    void Populate(UiMesh& mesh, const Rect& rect, float canvasScale) override { mesh.Quad(texture, rect, uvRect); }
};

}  // namespace engine
