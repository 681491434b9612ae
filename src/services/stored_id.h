#pragma once
// An identifier of this installation kept in the stored settings: 32 random lower-case
// hexadecimal digits, made, stored and saved on the first read of its key.

#include <string>
#include <string_view>

namespace services {

std::string StoredRandomId(std::string_view key);

}  // namespace services
