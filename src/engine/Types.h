/// The classes that data files may name.
#pragma once

#include "engine/AppLocal.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

struct TypeInfo {
    std::string name;
    std::unique_ptr<Object> (*create)(); ///< Null for an abstract class.
    bool (*matches)(const Object&);      ///< Also true for derived classes.
};

class TypeRegistry {
public:
    /// Registers component and asset classes under their own names, without the namespace.
    template <class... T>
    void Add() {
        (AddOne<T>(), ...);
    }

    const TypeInfo* Find(std::string_view name) const;

private:
    template <class T>
    void AddOne() {
        TypeInfo info{TypeName(typeid(T)), nullptr,
                      [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
        if constexpr (!std::is_abstract_v<T>)
            info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        types.emplace(info.name, info);
    }

    std::map<std::string, TypeInfo, std::less<>> types;
};

inline TypeRegistry& Types() {
    return AppLocal<TypeRegistry>();
}

void RegisterEngineTypes(TypeRegistry& types);

} // namespace engine
