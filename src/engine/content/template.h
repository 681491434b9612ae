#pragma once
// Templates: scenes, screens, dialogs and levels written in YAML. A node is an object:
//
//     name: L_004
//     components: {LevelPlayer: {timeline: Logic}}     # class: fields
//     children:
//       - {name: Kid, use: cast/kid, position: [-2.2, -4.0]}   # another template, overridden
//       - name: Logic
//         Sequence: {}                                  # a class name alone is a component too
//
// Keys: name, use, active, tag, layer, position, rotation (degrees about z, or [x, y, z]),
// scale, components, children, params, overrides. A template lists the overrides it takes in
// `params: {sprite: "Body:SpriteRenderer.sprite"}` ([path:]Class.field); a node that uses it may
// then write `sprite: cloud.svg`. `overrides: {"Body/Head": {...}}` patches a deeper object.
// References are paths of names from the template's root ("Logic/Erase"; "." is the object
// itself, ".." its parent); asset paths are relative to the template's folder first.
//
// Loading builds every object, then resolves references, then wakes them. Any error names the
// file and line, and leaves no half-built object behind.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/content/assets.h"
#include "engine/core/data.h"
#include "engine/scene/object.h"

namespace engine {

/// A parsed template file with every template it uses.
struct TemplateAsset {
    std::string address;  // the file, as an address
    Data root;
    std::map<std::string, std::shared_ptr<const TemplateAsset>> uses;
};

template <>
struct AssetKind<TemplateAsset> {
    static std::shared_ptr<TemplateAsset> Load(const std::string& address);
};

class Templates {
public:
    /// Builds an instance of a loaded template under `parent` (null: at the root).
    static Object& Instantiate(const TemplateAsset& t, Object* parent = nullptr);
    /// Reads and builds at once (built-in resources, tests, tools).
    static Object& InstantiateNow(const std::string& address, Object* parent = nullptr);
    /// Loads (on a later frame unless cached), builds, and releases the request.
    static Task<Ref<Object>> InstantiateAsync(std::string address, Object* parent = nullptr,
                                              CancellationToken token = {});
    /// Builds from text, as if it were the file `address` (tests and tools).
    static Object& InstantiateText(const std::string& yaml, const std::string& address, Object* parent = nullptr);
    /// Forgets parsed files (after content changed on disk).
    static void ClearCache();
    /// Shown every asset address a template names as it is built, with the value that named it
    /// (the content check sees what the loader sees); an address that would climb out of the
    /// content folder is shown, and read, as empty. Main thread; empty for none.
    static void ObserveAssets(std::function<void(const std::string& address, const Data& where)> observer);
};

/// Templates in the built-in resources folder, `content/resources/`, loaded by name at once.
class Resources {
public:
    static Object& Instantiate(const std::string& name, Object* parent = nullptr);
    static bool Has(const std::string& name);
};

}  // namespace engine
