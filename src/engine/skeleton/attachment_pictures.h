#pragma once
// The pictures a figure draws its attachments with: SVG files rasterised at the density on
// screen, shared through Assets with every other figure and sprite of the same file and density.
// A new density is asked for when the figure's size on screen changes; the old pictures stay in
// use until the new ones are ready, so nothing blinks out.

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/render/draw.h"

namespace engine {

struct Picture;

class AttachmentPictures {
public:
    AttachmentPictures() = default;
    AttachmentPictures(const AttachmentPictures&) = delete;
    AttachmentPictures& operator=(const AttachmentPictures&) = delete;
    ~AttachmentPictures() { Release(); }

    /// Asks for `files` (content addresses) at `scale` texture pixels per reference pixel.
    void Request(const std::vector<std::string>& files, float scale);
    /// The texture of `file`, or null while none is ready.
    const Texture* Find(const std::string& file);
    /// Every file of the last request is loaded (or failed, which the log tells).
    bool Ready() const;
    void Release();

private:
    struct Entry {
        std::string file;
        AssetHandle<Picture> handle;
    };
    void Promote();

    std::vector<Entry> shown_;    // in use for drawing
    std::vector<Entry> loading_;  // the last request, until it is all done
};

}  // namespace engine
