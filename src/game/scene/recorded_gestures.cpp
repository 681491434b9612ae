/*
 * Turns the gesture file beside a level's template into driver gestures, kept in file order. A
 * missing template path, gesture file or wanted list ends the read early with an empty result
 * instead of an error.
 */
#include "game/scene/recorded_gestures.h"

#include "engine/content/content.h"
#include "engine/content/yaml.h"

namespace Games {

std::vector<engine::DriverGesture> ReadRecordedGestures(const std::string& address, bool winning) {
    std::vector<engine::DriverGesture> out;
    // The gestures lie beside the level's template ("levels/L_004/L_004.yaml").
    auto file = engine::Content::FindFile(address);
    if (!file) return out;
    std::size_t slash = file->rfind('/');
    // The slash is kept: levels/L_004/L_004.yaml gives levels/L_004/gestures.yaml, and a path
    // without a slash gives plain gestures.yaml.
    std::string path = (slash == std::string::npos ? std::string() : file->substr(0, slash + 1)) + "gestures.yaml";
    if (!engine::Content::Exists(path)) return out;
    engine::Data data = engine::ParseYaml(engine::Content::Read(path), path);
    const engine::Data* list = data.Find(winning ? "win" : "miss");
    if (!list || !list->IsList()) return out;
    for (const engine::Data& g : list->AsList()) {
        engine::DriverGesture gesture;
        if (const engine::Data* s = g.Find("seconds")) gesture.seconds = static_cast<float>(s->AsDouble());
        // The first match wins: a touch list, then shake, then wait. An entry with none of them is
        // still added, with the kind it was constructed with.
        if (const engine::Data* touch = g.Find("touch"); touch && touch->IsList()) {
            for (const engine::Data& p : touch->AsList())
                if (p.IsList() && p.AsList().size() >= 2)
                    gesture.points.emplace_back(p.AsList()[0].AsDouble(), p.AsList()[1].AsDouble());
        } else if (g.Has("shake")) {
            gesture.kind = engine::DriverGesture::Kind::Shake;
        } else if (const engine::Data* w = g.Find("wait")) {
            gesture.kind = engine::DriverGesture::Kind::Wait;
            // Replaces a value read from seconds above.
            gesture.seconds = static_cast<float>(w->AsDouble());
        }
        out.push_back(std::move(gesture));
    }
    return out;
}

}  // namespace Games
