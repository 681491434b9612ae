#pragma once
// The row types that sheets may name, by their full name ("Games.SheetShopData"), so that a
// sheet description can say which type its rows are read as. A row type has a public
// parameterless constructor and a field table; its rows are read by member name through it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/fields.h"

namespace Qorv::Sheet {

struct RowType {
    std::string fullName;
    std::type_index type = typeid(void);
    const engine::TypeInfo* info = nullptr;
    std::function<std::shared_ptr<void>()> make;
};

class RowTypes {
public:
    template <class T>
    static void Register(std::string fullName) {
        Add(RowType{std::move(fullName), typeid(T), &engine::TypeInfoOf<T>(),
                    [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }});
    }
    static const RowType* Find(std::string_view fullName);
    static const RowType* Find(std::type_index type);

private:
    static void Add(RowType type);
};

/// Registers the row types of the game's sheets (once; later calls do nothing).
void RegisterGameRowTypes();

}  // namespace Qorv::Sheet
