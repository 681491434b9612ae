#pragma once
// The game's own sheets, read once from the content folder, with the game's serializer.

#include <memory>

#include "data/sheet/converter.h"
#include "data/sheet/rsd_asset.h"
#include "data/sheet/serializer.h"
#include "engine/content/content.h"

namespace fuzz {

inline const Qorv::Sheet::RSDAsset& ShippedSheets() {
    static const std::shared_ptr<Qorv::Sheet::RSDAsset> sheets = [] {
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        auto s = Qorv::Sheet::RSDAsset::LoadFromContent("data/GameSheets");
        s->Init({}, std::make_shared<Qorv::Sheet::RSDSerializerDefaultMini>(
                        std::make_shared<Qorv::Sheet::RSDConverterAOT>()));
        return s;
    }();
    return *sheets;
}

}  // namespace fuzz
