/*
 * Holds the program's identity and two replaceable hooks, one that opens links and one that stores
 * integers. The accessors return references to function-local statics, so assigning through them
 * changes what later calls use.
 */
#include "framework/core/application.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/storage/settings.h"

namespace framework {

std::string& Application::Identifier() {
    static std::string id = "games.trickdoor";
    return id;
}

std::string& Application::ProductName() {
    static std::string name = "Trickdoor";
    return name;
}

std::function<bool(const std::string&)>& Application::LinkOpener() {
    static std::function<bool(const std::string&)> opener = [](const std::string& url) {
        return SDL_OpenURL(url.c_str()) == 0;
    };
    return opener;
}

bool Application::OpenURL(const std::string& url) {
    // An emptied hook counts as not opened instead of throwing std::bad_function_call.
    bool opened = LinkOpener() && LinkOpener()(url);
    if (!opened) engine::Log::Warning("nothing opened the link " + url);
    return opened;
}

std::function<void(const std::string&, int)>& Application::StoreInt() {
    static std::function<void(const std::string&, int)> store = [](const std::string& key, int value) {
        engine::Prefs::SetInt(key, value);
        engine::Prefs::Save();
    };
    return store;
}

void Application::SetInt(const std::string& key, int value) {
    // With an emptied hook the value is dropped silently.
    if (StoreInt()) StoreInt()(key, value);
}

}  // namespace framework
