#pragma once
// The content check: every template of a content folder built by the game's own loader, and each
// picture, sound name, skeleton animation or skin, text id and character it names held against
// what the content has. It lists every problem it finds, each with the file it is in, and goes on.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data.h"

namespace engine {
class Object;
class SkeletonData;
}  // namespace engine

namespace content_check {

class ContentCheck {
public:
    /// Checks the content folder that engine::Content::Root names (components must be registered).
    ContentCheck();
    ~ContentCheck();

    /// Everything: the rigs, the texts, every template, and a task line for every level.
    void Run();

    /// "file: what is wrong", in the order found.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void ReadSounds();
    void ReadTexts();
    void CheckRigs();
    void CheckRig(const std::string& address);
    void CheckTexts();
    void CheckTemplate(const std::string& address);
    void CheckObject(const std::string& file, engine::Object& o);
    void CheckTaps(const std::string& file, engine::Object& o, bool templateRoot);
    void CheckGlyphs(const std::string& file, const std::string& what, const std::string& text,
                     const std::vector<int>& weights);
    void CheckTextId(const std::string& file, const std::string& what, const std::string& id);
    const engine::SkeletonData* Rig(const std::string& address);
    void Report(const std::string& file, const std::string& what);

    std::set<std::string> sounds_;
    std::vector<std::string> languages_;
    std::map<std::string, std::map<std::string, std::string>> texts_;  // id -> language -> text
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> rigs_;
    std::map<std::string, std::string> rigErrors_;
    std::set<std::string> seen_;
    std::vector<std::string> problems_;
    struct Walk;
    Walk* walk_ = nullptr;
};

}  // namespace content_check
