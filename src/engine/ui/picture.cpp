#include "engine/ui/picture.h"

#include <map>

#include "engine/content/assets.h"
#include "engine/render/picture.h"

namespace engine {
namespace {
struct Entry {
    AssetHandle<Picture> handle;
    std::shared_ptr<UiPicture> picture;  // made once the load succeeded
};
std::map<std::string, Entry>& Cache() {
    static std::map<std::string, Entry> cache;
    return cache;
}
}  // namespace

Vec2 UiPictures::NativeSize(const std::string& svg) {
    try {
        return SvgNaturalSize(svg, "");
    } catch (const std::exception&) {
        return {0, 0};
    }
}

bool UiPictures::Failed(const std::string& address, float pixelsPerUnit) {
    auto it = Cache().find(Picture::Address(address, pixelsPerUnit));
    return it != Cache().end() && it->second.handle.Status() == AssetStatus::Failed;
}

std::shared_ptr<const UiPicture> UiPictures::Request(const std::string& address, float pixelsPerUnit) {
    if (address.empty()) return nullptr;
    // The renderer's pictures, rasterised off the main thread and shared with sprites of the same
    // file and density; a request is held for as long as the UI may draw it.
    static const bool swept = (Assets::OnUnloadUnused(&UiPictures::ReleaseUnused), true);
    (void)swept;
    std::string key = Picture::Address(address, pixelsPerUnit);
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Entry{Assets::Load<Picture>(key), nullptr}).first;
    Entry& e = it->second;
    if (!e.picture && e.handle.Status() == AssetStatus::Succeeded) {
        auto p = e.handle.Result();
        e.picture = std::make_shared<UiPicture>();
        e.picture->texture = p->texture;
        e.picture->size = p->naturalSize;
    }
    return e.picture;
}

void UiPictures::ReleaseUnused() {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        const Entry& e = it->second;
        // Held by this cache alone, and its texture by nobody but the picture asset and this.
        if (e.picture && e.picture.use_count() == 1 && e.picture->texture.use_count() <= 2) {
            Assets::Release(e.handle);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t UiPictures::Count() { return Cache().size(); }

void UiPictures::Clear() {
    for (auto& [key, e] : Cache()) Assets::Release(e.handle);
    Cache().clear();
}

}  // namespace engine
