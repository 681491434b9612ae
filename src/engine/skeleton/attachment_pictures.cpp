#include "engine/skeleton/attachment_pictures.h"

#include <algorithm>

#include "engine/render/picture.h"

namespace engine {

void AttachmentPictures::Request(const std::vector<std::string>& files, float scale) {
    // A request that has finished is in use from now on, even if nothing has drawn since: the
    // next one must not throw it away unseen and leave the figure with nothing to draw.
    Promote();
    std::vector<Entry> next;
    next.reserve(files.size());
    for (const auto& file : files) next.push_back({file, Assets::Load<Picture>(Picture::Address(file, scale))});
    for (auto& e : loading_) Assets::Release(e.handle);
    loading_ = std::move(next);
    Promote();
}

void AttachmentPictures::Promote() {
    if (loading_.empty()) return;
    for (auto& e : loading_)
        if (!e.handle.IsDone()) return;
    for (auto& e : shown_) Assets::Release(e.handle);
    shown_ = std::move(loading_);
    loading_.clear();
}

const Texture* AttachmentPictures::Find(const std::string& file) {
    Promote();
    for (auto& e : shown_) {
        if (e.file != file) continue;
        auto picture = e.handle.Result();
        return picture ? picture->texture.get() : nullptr;
    }
    return nullptr;
}

bool AttachmentPictures::Ready() const {
    if (!loading_.empty())
        return std::all_of(loading_.begin(), loading_.end(), [](const Entry& e) { return e.handle.IsDone(); });
    return !shown_.empty();
}

void AttachmentPictures::Release() {
    for (auto& e : shown_) Assets::Release(e.handle);
    for (auto& e : loading_) Assets::Release(e.handle);
    shown_.clear();
    loading_.clear();
}

}  // namespace engine
