/*
 * Goes through the content folder and collects the problems it finds as lines of text instead of
 * stopping at the first. It reads the sound names and localized texts, then checks texts and
 * shared rigs, and last builds each template in the current world. There it writes the components'
 * fields back to data and compares the names in them with what was read. Sounds and texts must
 * therefore be loaded before any template is checked. Rigs are loaded on demand and cached, and
 * the object index in `walk_` exists only while one template is being checked.
 */
#include "content/content_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <utf8.h>
#include <nlohmann/json.hpp>

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/content/yaml.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/skeleton/rig_loader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"

namespace content_check {
namespace {

namespace fs = std::filesystem;

// Members that name a sound of the manifest, whatever class holds them; "Class.member" where the
// name alone says too little.
const std::set<std::string> kSoundFields = {"nameMusic", "soundFX", "showSound", "AudioSource.clip"};
// Members that name a text of the localization sheets.
const std::set<std::string> kTextIdFields = {"dialogId", "hintTextId", "TextLocalizer.id", "TextMeshLocalizer.id"};
// Members that name animations or skins of the skeleton the component plays on.
const std::set<std::string> kAnimationFields = {"animation", "animationName", "animations", "listAnimation"};
// One text here may hold several skins separated by spaces, so it is split before the lookup.
const std::set<std::string> kSkinFields = {"skin", "skinName", "skins"};

// Matches by the bare member name or by "Class.member". A field `clip` counts as a sound on an
// AudioSource, through "AudioSource.clip", but not on another class.
bool Named(const std::set<std::string>& fields, const std::string& type, const std::string& field) {
    return fields.count(field) || fields.count(type + "." + field);
}

// Accepts a single text or a list of them, so callers treat both alike. Empty texts are dropped
// because they name nothing, and other kinds of value give an empty list.
std::vector<std::string> Strings(const engine::Data& d) {
    std::vector<std::string> out;
    if (d.IsString() && !d.AsString().empty()) out.push_back(d.AsString());
    if (d.IsList())
        for (const auto& item : d.AsList())
            if (item.IsString() && !item.AsString().empty()) out.push_back(item.AsString());
    return out;
}

// Splits at any run of white space, so "hat  coat " gives "hat" and "coat" and no empty words.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Throws when the file is not valid JSON; both readers that call it catch that and report it.
nlohmann::json ReadJson(const std::string& address) { return nlohmann::json::parse(engine::Content::Read(address)); }

// Shows the character with its code, because one that no font draws may not show in the report
// either: é becomes "é" (U+00E9).
std::string Readable(char32_t c) {
    std::string out;
    utf8::append(c, std::back_inserter(out));
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return "\"" + out + "\" (" + code + ")";
}

}  // namespace

// What one template's walk knows: every object and component of the instance by the name its
// references write.
struct ContentCheck::Walk {
    // Borrowed pointers into the built instance, good only until its holder is destroyed. Objects
    // and components share the map.
    std::map<std::string, engine::Referable*> byName;
};

ContentCheck::ContentCheck() = default;
ContentCheck::~ContentCheck() = default;

// The same line is kept once, in the order first found, so a check may run into the same fault
// repeatedly without flooding the result.
void ContentCheck::Report(const std::string& file, const std::string& what) {
    std::string line = file + ": " + what;
    if (seen_.insert(line).second) problems_.push_back(line);
}

// The two readers come first because the later checks compare against what they fill; an unread
// manifest would make each sound a template names look missing.
void ContentCheck::Run() {
    ReadSounds();
    ReadTexts();
    CheckTexts();
    CheckRigs();
    const fs::path root = engine::Content::Root();
    std::vector<std::string> templates;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        // Relative to the root and with forward slashes on any platform, which the prefix tests
        // below depend on.
        std::string address = fs::relative(entry.path(), root).generic_string();
        // Rigs, the art's own notes and recorded gestures are not templates; the level tests'
        // stages are built by those tests with stand-in classes and texts of their own.
        if (address.starts_with("rigs/") || address.starts_with("art/") || address.starts_with("level-tests/") ||
            entry.path().filename() == "gestures.yaml")
            continue;
        // A list at the top is data (a table the code reads), not an object; a map that names a
        // `rig` is a level's own skeleton, checked as the shared rigs are.
        try {
            // Parsed once here just to see what kind of file it is. A file that doesn't parse
            // stays in the list, so that building it gives the error.
            engine::Data top = engine::ParseYaml(engine::Content::Read(address), address);
            if (!top.IsMap()) continue;
            if (top.Find("rig")) {
                // Rig addresses go without their extension, so the five characters of ".yaml" are
                // cut: "levels/L_004/door.yaml" becomes "levels/L_004/door".
                CheckRig(address.substr(0, address.size() - 5));
                continue;
            }
        } catch (const std::exception&) {
            // the loader reports it below
        }
        templates.push_back(address);
    }
    // Directory order differs between file systems; sorting keeps the report the same from run to
    // run.
    std::sort(templates.begin(), templates.end());
    for (auto& t : templates) CheckTemplate(t);
    if (fs::is_directory(root / "levels"))
        for (auto& entry : fs::directory_iterator(root / "levels")) {
            if (!entry.is_directory()) continue;
            // The folder's name does double duty. For L_004 there must be a template
            // levels/L_004/L_004.yaml and a text with the id L_004.
            std::string id = entry.path().filename().string();
            std::string file = "levels/" + id + "/" + id + ".yaml";
            if (!fs::exists(entry.path() / (id + ".yaml")))
                Report("levels/" + id, "a level folder without its template " + id + ".yaml");
            CheckTextId(file, "the level's task line", id);
        }
}

// Keeps the names only. If the manifest can't be read the set stays empty, and the sounds named in
// templates are then reported as well.
void ContentCheck::ReadSounds() {
    const std::string file = "sound/sounds.json";
    try {
        const nlohmann::json manifest = ReadJson(file);
        for (auto& [name, entry] : manifest.at("sounds").items()) sounds_.insert(name);
    } catch (const std::exception& e) {
        Report(file, std::string("the sound manifest can't be read: ") + e.what());
    }
}

// Reads two files, each in its own try block so that trouble in one doesn't keep the other from
// being read: first the languages, from the column names of the first sheet, then the texts
// themselves.
void ContentCheck::ReadTexts() {
    try {
        const nlohmann::json asset = ReadJson("data/Localization.json");
        for (auto& name : asset.at("sheets").at(0).at("fieldNames"))
            if (name != "Id") languages_.push_back(name.get<std::string>());
    } catch (const std::exception& e) {
        Report("data/Localization.json", std::string("the sheet's columns can't be read: ") + e.what());
    }
    const std::string file = "data/localization_sheets.json";
    try {
        const nlohmann::json sheets = ReadJson(file);
        for (auto& [sheet, rows] : sheets.items())
            for (auto& row : rows) {
                // A missing Id reads as an empty text and the row is reported and skipped. An Id
                // of another type throws, which ends the reading of this file.
                std::string id = row.value("Id", "");
                if (id.empty()) {
                    Report(file, "a row of sheet " + sheet + " without an Id");
                    continue;
                }
                // Ids are shared by all the sheets, so the same id in two sheets counts as a
                // repeat. The rows are still merged, the later one winning column by column.
                if (texts_.count(id)) Report(file, "text id " + id + " appears twice");
                auto& texts = texts_[id];
                // Cells that aren't text are left out, and CheckTexts then reports that language
                // as missing.
                for (auto& [column, value] : row.items())
                    if (column != "Id" && value.is_string()) texts[column] = value.get<std::string>();
            }
    } catch (const std::exception& e) {
        Report(file, std::string("the localization sheets can't be read: ") + e.what());
    }
}

// Checks each id against each language column, so a text present in one language and lacking in
// another is found. With no languages read there is nothing to compare and it reports nothing.
void ContentCheck::CheckTexts() {
    const std::string file = "data/localization_sheets.json";
    for (auto& [id, texts] : texts_)
        for (auto& language : languages_) {
            // A cell that is there but empty counts as missing, just like an absent one.
            auto it = texts.find(language);
            if (it == texts.end() || it->second.empty()) {
                Report(file, "text id " + id + " has no " + language + " text");
                continue;
            }
            // Sheet texts show in labels of every weight.
            CheckGlyphs(file, "text id " + id + " in " + language, it->second, {0, 1, 2});
        }
}

// Decodes the text to code points and asks the font atlas of each given weight for each one. The
// weights that lack a character are joined into a single line, and a character that occurs twice
// yields the same line, which Report keeps once.
void ContentCheck::CheckGlyphs(const std::string& file, const std::string& what, const std::string& text,
                               const std::vector<int>& weights) {
    std::u32string chars;
    try {
        utf8::utf8to32(text.begin(), text.end(), std::back_inserter(chars));
    } catch (const utf8::exception&) {
        // Without a full decoding there are no characters to trust, so the text gets this one line
        // and no glyph checks.
        Report(file, what + " is not UTF-8");
        return;
    }
    for (char32_t c : chars) {
        if (c < 0x20 || c == 0xFEFF) continue;  // line breaks and tabs lay out, they don't draw
        std::string lacking;
        for (int weight : weights) {
            auto w = static_cast<engine::FontWeight>(weight);
            if (!engine::Fonts::Atlas(w, 32).Has(c))
                lacking += (lacking.empty() ? "" : ", ") + engine::FieldCodec<engine::FontWeight>::Write(w).AsString();
        }
        if (!lacking.empty()) Report(file, what + ": no font chain (" + lacking + ") draws " + Readable(c));
    }
}

// An empty id means that no text is named, so it passes.
void ContentCheck::CheckTextId(const std::string& file, const std::string& what, const std::string& id) {
    if (id.empty() || texts_.count(id)) return;
    Report(file, what + " names text id " + id + ", which data/localization_sheets.json lacks");
}

// Takes the files directly inside rigs/, sorted, and checks each by its address without the
// extension. Run leaves that folder out of its templates, so shared rigs are not built as objects.
void ContentCheck::CheckRigs() {
    const fs::path root = engine::Content::Root();
    if (!fs::is_directory(root / "rigs")) return;
    std::vector<std::string> rigs;
    for (auto& entry : fs::directory_iterator(root / "rigs"))
        if (entry.path().extension() == ".yaml") rigs.push_back("rigs/" + entry.path().stem().string());
    std::sort(rigs.begin(), rigs.end());
    for (auto& address : rigs) CheckRig(address);
}

// A rig that doesn't load has already been reported by Rig, so the null case just ends here. For
// one that loads, each picture it lists must exist.
void ContentCheck::CheckRig(const std::string& address) {
    const engine::SkeletonData* rig = Rig(address);
    if (!rig) return;
    for (auto& picture : rig->Files())
        if (!engine::Content::Exists(picture)) Report(address + ".yaml", "no picture \"" + picture + "\"");
}

// Loads a rig at its first use and remembers the outcome either way, so a broken rig is neither
// loaded nor reported again by the components that use it. The cache owns the rig and callers
// borrow the pointer; they must handle null, which means it could not be loaded.
const engine::SkeletonData* ContentCheck::Rig(const std::string& address) {
    if (auto it = rigs_.find(address); it != rigs_.end()) return it->second.get();
    if (rigErrors_.count(address)) return nullptr;
    try {
        auto rig = engine::AssetKind<engine::SkeletonData>::Load(address);
        return (rigs_[address] = std::move(rig)).get();
    } catch (const std::exception& e) {
        rigErrors_[address] = e.what();
        Report(address, e.what());
        return nullptr;
    }
}

// Builds the template for real, so that loading errors show up, then indexes the instance and runs
// the object and tap checks on it. If the build throws, the checks are skipped but the observer
// and the holder are still cleaned up.
void ContentCheck::CheckTemplate(const std::string& address) {
    auto& world = engine::World::Current();
    // Built under a sleeping holder: the check reads what was loaded and wakes nothing.
    engine::Object& holder = world.Create("ContentCheck");
    holder.SetActive(false);
    // The observer hears of each asset while the template loads. The report quotes `where`, the
    // value as written in the file, along with its position, so the line leads straight to the
    // mistake.
    engine::Templates::ObserveAssets([this](const std::string& asset, const engine::Data& where) {
        if (asset.empty() || (!engine::Content::Exists(asset) && !engine::Content::FindFile(asset)))
            Report(where.Where().ToString(), "no file \"" + where.AsString() + "\"");
    });
    engine::Object* instance = nullptr;
    try {
        instance = &engine::Templates::InstantiateNow(address, &holder);
    } catch (const std::exception& e) {
        Report(address, std::string("does not load: ") + e.what());
    }
    // Reached after a failed build too, since the exception was caught above. Left in place, the
    // observer would go on reporting for later loads through this object.
    engine::Templates::ObserveAssets(nullptr);
    if (instance) {
        Walk walk;
        // The whole tree is indexed before any check, because a component may refer to one that
        // comes later. A std::function is used since a plain lambda can't call itself by name.
        std::function<void(engine::Object&)> index = [&](engine::Object& o) {
            walk.byName[o.DebugName()] = &o;
            for (auto& c : o.Components()) walk.byName[c->DebugName()] = c.get();
            for (auto& child : o.Children()) index(*child);
        };
        index(*instance);
        // `walk` lives on the stack, so the member pointer must be reset before this block ends.
        walk_ = &walk;
        CheckObject(address, *instance);
        CheckTaps(address, *instance, true);
        walk_ = nullptr;
    }
    // Takes the instance down with the holder, so templates don't pile up in the world while the
    // rest are checked.
    world.DestroyImmediate(&holder);
}

// A canvas that draws itself (the template's own, or one that sorts on its own) hears taps only
// through its raycaster: controls on one without are dead.
void ContentCheck::CheckTaps(const std::string& file, engine::Object& o, bool templateRoot) {
    auto* canvas = o.GetComponent<engine::Canvas>();
    if (canvas && (templateRoot || canvas->overrideSorting) && !o.GetComponent<engine::GraphicRaycaster>()) {
        // Searches depth first for one control that depends on this canvas. A child canvas with
        // its own sorting is left out with everything below it: it needs its own raycaster and is
        // checked when the recursion gets there.
        std::function<engine::Control*(engine::Object&)> control = [&](engine::Object& at) -> engine::Control* {
            if (auto* c = at.GetComponent<engine::Control>()) return c;
            for (auto& child : at.Children()) {
                auto* inner = child->GetComponent<engine::Canvas>();
                if (inner && inner->overrideSorting) continue;
                if (auto* c = control(*child)) return c;
            }
            return nullptr;
        };
        // "ContentCheck/Shop/Close" becomes "Shop/Close". With no slash, npos + 1 wraps to 0 and
        // the path stays whole.
        auto path = [](engine::Object& at) { return at.Path().substr(at.Path().find('/') + 1); };  // not the holder
        // A canvas without controls may lack the raycaster. Otherwise the first control found
        // stands for the rest, which gives one line per canvas.
        if (engine::Control* c = control(o))
            Report(file, path(o) + " (Canvas) has no GraphicRaycaster: " + path(c->GetObject()) + " takes no taps");
    }
    // False for the children: below the root a canvas counts only if it overrides sorting.
    for (auto& child : o.Children()) CheckTaps(file, *child, false);
}

// Checks each component of an object in three ways, then goes on to the children: its fields by
// member name, the calls in its event lists, and the text if it is a label. Fields are read
// through the type's own description, so a new class is covered without changes here as long as
// its members use the listed names. Needs `walk_` to be set, because references are resolved
// through it.
void ContentCheck::CheckObject(const std::string& file, engine::Object& o) {
    // The rig a component's animations and skins belong to: its own, or that of the skeleton or
    // skin mixer it refers to.
    auto rigOf = [&](engine::Component& c, const engine::Data& fields) -> std::vector<std::string> {
        if (auto* own = dynamic_cast<engine::SkeletonAnimation*>(&c)) return {own->skeletonData.address};
        std::vector<std::string> out;
        auto add = [&](const engine::Data& ref) {
            for (auto& name : Strings(ref)) {
                auto it = walk_->byName.find(name);
                // A reference that isn't in this template can't be followed, so it adds no rig.
                if (it == walk_->byName.end()) continue;
                engine::Object* target = dynamic_cast<engine::Object*>(it->second);
                // A reference may name an object or any component on it; either way the skeleton
                // is looked for on the object.
                if (auto* comp = dynamic_cast<engine::Component*>(it->second)) target = &comp->GetObject();
                if (!target) continue;
                if (auto* s = target->GetComponent<engine::SkeletonAnimation>()) out.push_back(s->skeletonData.address);
            }
        };
        // These fields may refer to several skeletons, and a name is then checked against each of
        // their rigs.
        for (auto& [name, value] : fields.AsMap())
            if (name == "skeletonAnimation" || name == "skeletonAnimations") add(value);
        // Only when the component names no skeleton directly: follows `skinMixer` to that
        // component, writes out its fields and uses the skeleton it refers to, one step and no
        // further.
        if (out.empty())
            if (const engine::Data* mixer = fields.Find("skinMixer"); mixer && mixer->IsString()) {
                auto it = walk_->byName.find(mixer->AsString());
                if (auto* m = it == walk_->byName.end() ? nullptr : dynamic_cast<engine::Component*>(it->second)) {
                    engine::Data inner = m->Type().info->Write(m->Type().self(m));
                    if (const engine::Data* s = inner.Find("skeletonAnimation")) add(*s);
                }
            }
        return out;
    };

    for (auto& holder : o.Components()) {
        engine::Component& c = *holder;
        const std::string& type = c.Type().name;
        const std::string where = o.Path().substr(o.Path().find('/') + 1) + " (" + type + ")";  // not the holder
        // The live component written back as data, the same form a template has, so one loop can
        // look at the fields of any class.
        engine::Data fields = c.Type().info->Write(c.Type().self(&c));
        if (!fields.IsMap()) continue;
        for (auto& [field, value] : fields.AsMap()) {
            const std::string what = where + "." + field;
            if (Named(kSoundFields, type, field))
                for (auto& name : Strings(value))
                    if (!sounds_.count(name)) Report(file, what + ": no sound \"" + name + "\" in sound/sounds.json");
            if (Named(kTextIdFields, type, field))
                for (auto& id : Strings(value)) CheckTextId(file, what, id);
            bool animations = Named(kAnimationFields, type, field), skins = Named(kSkinFields, type, field);
            if (!animations && !skins) continue;
            for (auto& rigAddress : rigOf(c, fields)) {
                // A skeleton without a rig address and a rig that failed to load are both passed
                // over; the second has its own report.
                const engine::SkeletonData* rig = rigAddress.empty() ? nullptr : Rig(rigAddress);
                if (!rig) continue;
                for (auto& name : Strings(value)) {
                    // The message lists the names the rig does have, so a misspelling can be put
                    // right from the report alone.
                    if (animations && !rig->FindAnimation(name))
                        Report(file, what + ": " + rigAddress + " has no animation \"" + name +
                                         "\" (animations: " + rig->AnimationNames() + ")");
                    if (skins)
                        for (auto& skin : Words(name))
                            if (!rig->FindSkin(skin))
                                Report(file, what + ": " + rigAddress + " has no skin \"" + skin +
                                                 "\" (skins: " + rig->SkinNames() + ")");
                }
            }
        }
        // Event lists that play an animation, dress a skin or set a text.
        for (auto& [field, value] : fields.AsMap()) {
            // Any list may hold event calls, so the entries are judged by shape: a map with texts
            // under `target`, `call` and `arg`. Other entries are skipped.
            if (!value.IsList()) continue;
            for (auto& call : value.AsList()) {
                const engine::Data* target = call.IsMap() ? call.Find("target") : nullptr;
                const engine::Data* name = call.IsMap() ? call.Find("call") : nullptr;
                const engine::Data* arg = call.IsMap() ? call.Find("arg") : nullptr;
                if (!target || !target->IsString() || !name || !name->IsString() || !arg || !arg->IsString()) continue;
                const std::string what = where + "." + field + " (" + name->AsString() + ")";
                // Keeps what follows the first dot: "SkeletonAnimation.Play" gives "Play". A name
                // without a dot stays whole, since npos + 1 is 0.
                const std::string method = name->AsString().substr(name->AsString().find('.') + 1);
                // The target's font weight isn't looked up, so the text has to be drawable in all
                // three.
                if (method == "SetText") CheckGlyphs(file, what, arg->AsString(), {0, 1, 2});
                if (method != "Play" && method != "SetSkin") continue;
                // The target is looked up as an object here; a name that gives none, or an object
                // without a skeleton, leaves nothing to compare with.
                auto it = walk_->byName.find(target->AsString());
                auto* o = it == walk_->byName.end() ? nullptr : dynamic_cast<engine::Object*>(it->second);
                auto* figure = o ? o->GetComponent<engine::SkeletonAnimation>() : nullptr;
                const engine::SkeletonData* rig = figure ? Rig(figure->skeletonData.address) : nullptr;
                if (!rig) continue;
                if (method == "Play" && !rig->FindAnimation(arg->AsString()))
                    Report(file, what + ": " + figure->skeletonData.address + " has no animation \"" + arg->AsString() +
                                     "\" (animations: " + rig->AnimationNames() + ")");
                // As with skin fields, the argument may name several skins, and each must exist.
                if (method == "SetSkin")
                    for (auto& skin : Words(arg->AsString()))
                        if (!rig->FindSkin(skin))
                            Report(file, what + ": " + figure->skeletonData.address + " has no skin \"" + skin +
                                             "\" (skins: " + rig->SkinNames() + ")");
            }
        }
        if (auto* label = dynamic_cast<engine::Label*>(&c)) {
            std::string text = label->text;
            if (label->richText) {
                static const std::regex sprite(R"(<sprite name="([^"]*)\">)");
                // With the icon folder "icons", <sprite name="coin"> needs the picture
                // icons/coin.svg.
                for (std::sregex_iterator m(text.begin(), text.end(), sprite), end; m != end; ++m) {
                    std::string picture = label->iconFolder + "/" + (*m)[1].str() + ".svg";
                    if (!engine::Content::Exists(picture))
                        Report(file, where + ".text: no picture \"" + picture + "\"");
                }
                // Tags are removed after the sprite names were read from them and before the glyph
                // check, because the markup itself is never drawn.
                text = std::regex_replace(text, std::regex("<[^>]*>"), "");
            }
            // A label's weight is known, so unlike the sheet texts only that one has to draw its
            // characters.
            CheckGlyphs(file, where + ".text", text, {static_cast<int>(label->font)});
        }
    }
    for (auto& child : o.Children()) CheckObject(file, *child);
}

}  // namespace content_check
