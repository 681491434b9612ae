#include "engine/ui/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <map>
#include <regex>
#include <vector>

#include "engine/async/jobs.h"
#include "engine/content/content.h"
#include "engine/core/log.h"

namespace engine {
namespace {
struct Entry {
    bool loading = true;
    std::shared_ptr<UiPicture> picture;
};
std::map<std::pair<std::string, int>, std::shared_ptr<Entry>>& Cache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Entry>> cache;
    return cache;
}

struct Raster {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    Vec2 size{0};
    std::string error;
};

void Rasterise(const std::string& address, float scale, Raster& out) {
    std::string text = Content::Read(address);
    out.size = UiPictures::NativeSize(text);
    int w = std::max(1, static_cast<int>(std::lround(out.size.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(out.size.y * scale)));
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) throw std::runtime_error("could not draw \"" + address + "\": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) throw std::runtime_error("could not convert \"" + address + "\"");
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * out.width],
                    static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_FreeSurface(rgba);
    if (out.size == Vec2(0)) out.size = {static_cast<float>(out.width) / scale, static_cast<float>(out.height) / scale};
}
}  // namespace

Vec2 UiPictures::NativeSize(const std::string& svg) {
    std::smatch tag;
    static const std::regex svgTag(R"(<svg\b[^>]*>)");
    if (!std::regex_search(svg, tag, svgTag)) return {0, 0};
    std::string head = tag.str();
    auto attr = [&](const char* name) -> float {
        std::smatch m;
        std::regex re(std::string("\\b") + name + R"(\s*=\s*["']\s*([0-9.]+))");
        return std::regex_search(head, m, re) ? std::stof(m[1].str()) : 0.0f;
    };
    float w = attr("width"), h = attr("height");
    if (w > 0 && h > 0) return {w, h};
    std::smatch m;
    static const std::regex box(R"(viewBox\s*=\s*["']\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+))");
    if (std::regex_search(head, m, box)) return {std::stof(m[1].str()), std::stof(m[2].str())};
    return {0, 0};
}

namespace {
// Density in steps of an eighth, rounded up, so a picture is never drawn blurrier than seen.
int DensityStep(float pixelsPerUnit) { return std::max(1, static_cast<int>(std::ceil(pixelsPerUnit * 8 - 1e-3f))); }
}  // namespace

bool UiPictures::Failed(const std::string& address, float pixelsPerUnit) {
    auto it = Cache().find(std::make_pair(address, DensityStep(pixelsPerUnit)));
    return it != Cache().end() && !it->second->loading && !it->second->picture;
}

std::shared_ptr<const UiPicture> UiPictures::Request(const std::string& address, float pixelsPerUnit) {
    if (address.empty()) return nullptr;
    int step = DensityStep(pixelsPerUnit);
    auto key = std::make_pair(address, step);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second->loading ? nullptr : it->second->picture;
    auto entry = std::make_shared<Entry>();
    cache[key] = entry;
    auto raster = std::make_shared<Raster>();
    float scale = static_cast<float>(step) / 8;
    Jobs::Run(
        [address, scale, raster] {
            try {
                Rasterise(address, scale, *raster);
            } catch (const std::exception& e) {
                raster->error = e.what();
            }
        },
        [entry, raster] {
            entry->loading = false;
            if (!raster->error.empty()) {
                Log::Error(raster->error);
                return;
            }
            auto p = std::make_shared<UiPicture>();
            p->texture = CreateTexture(raster->width, raster->height, raster->pixels.data());
            p->size = raster->size;
            entry->picture = std::move(p);
        });
    return nullptr;
}

void UiPictures::Clear() { Cache().clear(); }

}  // namespace engine
