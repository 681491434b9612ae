#pragma once
// What the framework asks of the application around it: its identifier and product name, the
// system's link opener, and the stored settings the rating dialog writes. The composition root
// sets the identifier and the name; integers go to the engine's stored settings, saved at once.

#include <functional>
#include <string>

namespace framework {

struct Application {
    static std::string& Identifier();
    static std::string& ProductName();
    /// Hands `url` to the system's link opener (never to a shell); false when nothing opened it.
    static bool OpenURL(const std::string& url);
    /// Where integers are stored: the engine's stored settings, written and saved at once
    /// (replaceable for tests).
    static std::function<void(const std::string& key, int value)>& StoreInt();
    static void SetInt(const std::string& key, int value);
    /// Replaces the link opener (tests and the driver, which opens nothing).
    static std::function<bool(const std::string&)>& LinkOpener();
};

}  // namespace framework
