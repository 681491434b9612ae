/*
 * Points the engine's global content root at an empty temporary folder for as long as the object
 * lives, then restores the earlier root. The template and asset caches are cleared at both
 * switches, so nothing loaded under one root is served under the other.
 */
#pragma once
// A throw-away content folder for tests that load templates from files.

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/template.h"

namespace testing_support {

class ContentDir {
public:
    explicit ContentDir(const std::string& tag) {
        root_ = std::filesystem::temp_directory_path() / (tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // Must be read before SetRoot replaces it.
        previous_ = engine::Content::Root();
        engine::Content::SetRoot(root_.string());
        engine::Templates::ClearCache();
        engine::Assets::Clear();
    }
    ~ContentDir() {
        engine::Content::SetRoot(previous_);
        engine::Templates::ClearCache();
        engine::Assets::Clear();
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // The address must be relative, since an absolute path would replace root_ in the join. The
    // stream closes within its statement, so the file is complete on return.
    void Write(const std::string& address, const std::string& text) const {
        auto path = root_ / address;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    std::filesystem::path root_;
    std::string previous_;
};

}  // namespace testing_support
