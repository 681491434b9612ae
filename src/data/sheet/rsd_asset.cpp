/*
 * Turns an asset file into typed sheet tables in two steps: LoadFromContent fills the description
 * fields and the baked JSON text, then Init stores the reader and has DeserializeData build the
 * tables. ReadAhead runs both steps through the engine's asset loader, and LoadRead later takes
 * that result or repeats the work on the spot. Row types must be registered before DeserializeData
 * runs, because it resolves each description by its type name. PullData feeds fetched text into
 * the same cached text or the same DeserializeData.
 */
#include "data/sheet/rsd_asset.h"

#include "data/sheet/converter.h"
#include "data/sheet/fetch_request.h"
#include "engine/content/content.h"
#include "engine/content/preload.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace Qorv::Sheet {
/// An asset read ahead: its tables, with no parent yet.
struct ReadSheets {
    std::shared_ptr<RSDAsset> asset;
};
}  // namespace Qorv::Sheet

template <>
struct engine::AssetKind<Qorv::Sheet::ReadSheets> {
    // Reads with an empty parent because the result may serve several callers; LoadRead sets the
    // parent on its own copy. The result of Init is not checked, so an asset without baked JSON
    // still loads and simply reports HasData() as false.
    static std::shared_ptr<Qorv::Sheet::ReadSheets> Load(const std::string& address) {
        auto asset = Qorv::Sheet::RSDAsset::LoadFromContent(address);
        asset->Init({}, Qorv::Sheet::RSDAsset::GameReader());
        return std::make_shared<Qorv::Sheet::ReadSheets>(Qorv::Sheet::ReadSheets{std::move(asset)});
    }
};

namespace Qorv::Sheet {

namespace {
// These two keys are absent from the field table in Describe, so LoadFromContent has to pick them
// out itself.
constexpr std::string_view kInlineJson = "cachedJsonData";
constexpr std::string_view kJsonFile = "cachedJsonFile";
}  // namespace

void RSDAsset::Describe(engine::Fields<RSDAsset>& f) {
    f.Optional("serverURL", &RSDAsset::_serverURL);
    f.Optional("spreadsheetId", &RSDAsset::_spreadsheetId);
    f.Optional("idLookupFileName", &RSDAsset::_idLookupFileName);
    f.Optional("sheets", &RSDAsset::_sheets);
}

std::shared_ptr<RSDAsset> RSDAsset::LoadFromContent(const std::string& address) {
    // The extension is added only when missing: "data/GameSheets" and "data/GameSheets.json" read
    // the same file.
    std::string file = address.ends_with(".json") ? address : address + ".json";
    engine::Data root = engine::ParseJson(engine::Content::Read(file), file);
    auto asset = std::make_shared<RSDAsset>();
    engine::Data described = engine::Data::MakeMap();
    for (const auto& [key, value] : root.AsMap()) {
        // Inline JSON may be a string or a nested structure; the latter is turned back into text,
        // since DeserializeData takes a string. If both keys are present, the later one in the map
        // wins.
        if (key == kInlineJson)
            asset->_cachedJsonData = value.IsString() ? value.AsString() : value.ToJson();
        else if (key == kJsonFile)
            asset->_cachedJsonData = engine::Content::Read(engine::Content::ResolveRelative(file, value.AsString()));
        else
            described.Set(key, value);
    }
    engine::ReadContext ctx;
    engine::TypeInfoOf<RSDAsset>().Read(asset.get(), described, ctx);
    return asset;
}

std::shared_ptr<IRSDSerializer> RSDAsset::GameReader() {
    return std::make_shared<RSDSerializerDefaultMini>(std::make_shared<RSDConverterAOT>());
}

engine::HeldAsset RSDAsset::ReadAhead(const std::string& address) {
    return engine::HeldAsset(engine::Assets::Load<ReadSheets>(address));
}

std::shared_ptr<RSDAsset> RSDAsset::LoadRead(const std::string& address, engine::Ref<engine::Component> parent) {
    auto read = engine::Assets::LoadNow<ReadSheets>(address);  // what was read ahead, or read now
    auto done = read.Result();
    // The loader's hold can go at this point because `done` shares ownership of the tables until
    // they are copied.
    engine::Assets::Release(read);
    if (!done) {
        // Read again here, so that the fault reaches the caller as it would have.
        auto asset = LoadFromContent(address);
        asset->Init(std::move(parent), GameReader());
        return asset;
    }
    // The rows are shared and never change: the copy is of the tables' index, not of their rows.
    auto asset = std::make_shared<RSDAsset>(*done->asset);
    asset->parent_ = std::move(parent);
    return asset;
}

bool RSDAsset::Init(engine::Ref<engine::Component> parent, std::shared_ptr<IRSDSerializer> serializer) {
    parent_ = std::move(parent);
    if (!serializer) {
        engine::Log::Info("[RSDAsset] Init : Initializing default RSD serializer 'RSDSerializerDefaultLit'");
        serializer = std::make_shared<RSDSerializerDefaultLit>(nullptr);
    }
    // The serializer has to be stored before the read, as DeserializeData returns false without
    // one.
    serializer_ = std::move(serializer);
    return DeserializeData(_cachedJsonData);
}

bool RSDAsset::DeserializeData(const std::string& json) {
    if (json.empty()) return false;
    if (!serializer_) {
        engine::Log::Warning("[RSDAsset] DeserializeData : _serialized is null");
        return false;
    }
    // Built in a local and stored only after the read succeeds, so the lookup and the tables
    // change together and a failed read leaves both as they were.
    std::vector<std::pair<std::type_index, std::string>> lookup;
    for (const auto& d : _sheets) {
        const RowType* type = RowTypes::Find(d._targetClass);
        if (!type) {
            engine::Log::Error("Error    " + d._sheetName + " " + d._targetClass);
            // An unknown row type costs only its own sheet; the reader skips that sheet too.
            continue;
        }
        bool known = false;
        for (const auto& [t, name] : lookup) known = known || t == type->type;
        // The first sheet described for a type wins. If "Eraser" and then "Pens" both use one row
        // type, SheetOf gives "Eraser", and "Pens" can be reached only by its name.
        if (!known) lookup.emplace_back(type->type, d._sheetName);
    }
    try {
        SheetData data = serializer_->Deserialize(_sheets, json);
        cachedData_ = std::move(data);
    } catch (const engine::ContentError& e) {
        // Only ContentError is turned into false; other exceptions pass on to the caller.
        engine::Log::Error(std::string("[RSDAsset] DeserializeData : ") + e.what());
        return false;
    }
    sheetTypeLookup_ = std::move(lookup);
    loaded_ = true;
    return true;
}

std::optional<std::string> RSDAsset::SheetOf(std::type_index type) const {
    for (const auto& [t, name] : sheetTypeLookup_)
        if (t == type) return name;
    return std::nullopt;
}

std::string RSDAsset::RequestData() const {
    std::string data;
    for (const auto& d : _sheets) {
        // An entry holds at least its colon, so an empty string here means that no entry has been
        // written yet.
        if (!data.empty()) data += ',';
        data += d._sheetName + ':' + (d._majorDimension == Dimension::Rows ? "Rows" : "Columns");
    }
    return data;
}

std::string RSDAsset::RequestURL() const {
    return RSDFetchRequest::ConstructFetchURL(_serverURL, _spreadsheetId, RequestData());
}

bool RSDAsset::PullData(PullCallback callback) { return PullData(false, true, std::move(callback)); }

// Keeps the fetched text but leaves the tables alone; they change when that text is next given to
// DeserializeData. The plain PullData(callback) does the reverse.
bool RSDAsset::PullDataAndCache(PullCallback callback) { return PullData(true, false, std::move(callback)); }

bool RSDAsset::PullData(bool cache, bool deserialize, PullCallback callback) {
    engine::Log::Info("[RSDAsset] PullData : {}, {}", cache ? "Cache" : "Do not cache",
                      deserialize ? "Deserialize" : "Do not deserialize");
    // With no server address nothing is requested and the callback is not called; the false return
    // is the only signal.
    if (_serverURL.empty()) {
        engine::Log::Error("[RSDAsset] PullData : the server address is empty");
        return false;
    }
    auto request = RSDFetchRequest::Create(_serverURL, _spreadsheetId, RequestData(), parent_);
    // The asset outlives its requests: assets live as long as the composition root.
    return request->Fetch([this, cache, deserialize, callback](bool success, const std::string& text) {
        if (success) {
            if (cache) _cachedJsonData = text;
            if (deserialize) DeserializeData(text);
        }
        if (callback) callback(success);
    });
}

}  // namespace Qorv::Sheet
