/*
 * Turns a picture and a rectangle into quads or a fan. Populate first makes sure it holds the
 * picture for the current address and scale, and leaves the mesh empty while there is none; Stale
 * then brings it back until the picture arrives or fails. With the picture at hand it fits the
 * rectangle to the proportions if asked, then draws by type, handing partial fills to
 * PopulateFilled. An empty address skips the request and draws untextured.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::Describe(Fields<Image>& f) {
    f.Inherit<Graphic>();
    f.Optional("sprite", &Image::sprite);
    f.Optional("type", &Image::type);
    f.Optional("border", &Image::border);
    f.Optional("preserveAspect", &Image::preserveAspect);
    f.Optional("fillMethod", &Image::fillMethod);
    f.Optional("fillOrigin", &Image::fillOrigin);
    f.Optional("fillAmount", &Image::fillAmount);
    f.Optional("fillClockwise", &Image::fillClockwise);
    f.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(const std::string& address) {
    sprite.address = address;
    // Dropping the old picture makes NativeSize report 0 until the new one arrives, and lets an
    // empty address fall back to flat colour.
    picture_.reset();
    SetDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
    SetDirty();
}

// Does nothing before the picture has loaded, so a call straight after SetSprite leaves the size
// alone. Axis 0 is the width, 1 the height.
void Image::SetNativeSize() {
    if (auto* rt = Element(); rt && picture_) {
        rt->SetSizeWithCurrentAnchors(0, picture_->size.x);
        rt->SetSizeWithCurrentAnchors(1, picture_->size.y);
    }
}

void Image::Populate(UiMesh& mesh, const engine::Rect& rectIn, float canvasScale) {
    // `sprite` can be changed without SetSprite, so the address is compared with the one last
    // requested. A new canvas scale also asks again, for a picture made at that density.
    if (!sprite.Empty() && (loaded_ != sprite.address || loadedScale_ != canvasScale || !picture_)) {
        picture_ = UiPictures::Request(sprite.address, canvasScale);
        // Recorded before the early return, because Stale asks whether this very request has
        // failed.
        loaded_ = sprite.address;
        loadedScale_ = canvasScale;
        if (!picture_) return;  // still rasterising: drawn once it is ready
    }
    engine::Rect rect = rectIn;
    if (preserveAspect && picture_ && picture_->size.x > 0 && picture_->size.y > 0) {
        float a = picture_->size.x / picture_->size.y;
        // A 200x100 picture has a = 2. In a 300x100 element the ratio 3 is larger, so the width
        // becomes 200 and x moves by 50 to centre it; a narrower element loses height instead.
        if (rect.width / rect.height > a) {
            float w = rect.height * a;
            rect.x += (rect.width - w) / 2;
            rect.width = w;
        } else {
            float h = rect.width / a;
            rect.y += (rect.height - h) / 2;
            rect.height = h;
        }
    }
    auto texture = picture_ ? picture_->texture : nullptr;
    switch (type) {
        case ImageType::Simple:
            mesh.Quad(texture, rect, {0, 0, 1, 1});
            break;
        case ImageType::Filled:
            PopulateFilled(mesh, rect);
            break;
        case ImageType::Sliced: {
            Vec2 size = picture_ ? picture_->size : Vec2(1);
            // Corners keep their size unless the element is smaller than two of them.
            float l = border.x, b = border.y, r = border.z, t = border.w;
            // Borders of 20 and 20 in a width of 30 give sx = 0.75: corners of 15 each and a
            // middle of no width, which Quad skips. The floor of 1e-3 avoids dividing by zero when
            // there is no border.
            float sx = std::min(1.0f, rect.width / std::max(l + r, 1e-3f));
            float sy = std::min(1.0f, rect.height / std::max(b + t, 1e-3f));
            float xs[4] = {rect.x, rect.x + l * sx, rect.x + rect.width - r * sx, rect.x + rect.width};
            float ys[4] = {rect.y, rect.y + b * sy, rect.y + rect.height - t * sy, rect.y + rect.height};
            // Texture cuts use the unscaled border, so a squeezed corner still shows its whole
            // part of the picture.
            float us[4] = {0, l / size.x, 1 - r / size.x, 1};
            float vs[4] = {1, 1 - b / size.y, t / size.y, 0};  // texture rows run downwards
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    mesh.Quad(texture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                              {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]});
            break;
        }
    }
}

void Image::PopulateFilled(UiMesh& mesh, const engine::Rect& r) {
    auto texture = picture_ ? picture_->texture : nullptr;
    // Clamped again because the field can be written without SetFillAmount.
    float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    auto vertex = [&](Vec2 p) {
        Vec2 uv{(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height};
        return Vertex{p, {}, uv};
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        engine::Rect part = r;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            if (fillOrigin == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * amount;
            if (fillOrigin == 1) part.y = r.y + r.height - part.height;
        }
        // The texture is cut with the shape, not squeezed into it: a quarter filled from the right
        // shows u from 0.75 to 1.
        mesh.Quad(texture, part,
                  {(part.x - r.x) / r.width, 1 - (part.y + part.height - r.y) / r.height, part.width / r.width,
                   part.height / r.height});
        return;
    }
    // Round the clock: a fan from the centre over the swept angle, cut to the rectangle.
    Vec2 c = r.Center();
    float startAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float a0 = startAngle[std::clamp(fillOrigin, 0, 3)];
    float sweep = 2 * kPi * amount * (fillClockwise ? -1.0f : 1.0f);
    // A full turn gets 64 steps and a quarter 16; very small fills still get 4.
    int steps = std::max(4, static_cast<int>(std::ceil(64 * amount)));
    Vec2 half{r.width / 2, r.height / 2};
    // Angles along the sweep, with the rectangle's corners among them so the edge stays straight.
    std::vector<float> along;
    for (int i = 0; i <= steps; ++i) along.push_back(static_cast<float>(i) / steps);
    float cornerAngle = std::atan2(half.y, half.x);
    for (float corner : {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle}) {
        // How far along the sweep this corner lies (0..1), if it does.
        float d = (corner - a0) * (fillClockwise ? -1.0f : 1.0f);
        // The double fmod brings negative angles into 0..2π. For a square filled a quarter
        // clockwise from the top, the top right corner gives d = π/4 and t = 0.5.
        d = std::fmod(std::fmod(d, 2 * kPi) + 2 * kPi, 2 * kPi);
        float t = d / std::abs(sweep);
        if (t > 0 && t < 1) along.push_back(t);
    }
    // Corners were added after the even steps, and the fan needs its points in order of angle. A
    // corner that falls on a step only adds a triangle without area.
    std::sort(along.begin(), along.end());
    std::vector<Vertex> fan{vertex(c)};
    for (float t : along) {
        float a = a0 + sweep * t;
        Vec2 d{std::cos(a), std::sin(a)};
        // Out to the rectangle's edge along d.
        float k = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        fan.push_back(vertex(c + d * k));
    }
    if (!fillClockwise) {
        mesh.Fan(texture, fan);
        return;
    }
    // Keep the fan counter-clockwise for clipping.
    std::reverse(fan.begin() + 1, fan.end());
    mesh.Fan(texture, fan);
}

}  // namespace engine
