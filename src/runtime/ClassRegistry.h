// Finds a class by its qualified name at run time, so that a lower layer can construct what a higher one defines.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quorvane {

/// The subclasses of `Base` that are constructed from `Arguments`.
template <typename Base, typename... Arguments>
class ClassRegistry {
public:
    template <typename Class>
    void add(const std::string& qualifiedName) {
        _constructors[qualifiedName] = [](Arguments... arguments) -> std::unique_ptr<Base> {
            return std::make_unique<Class>(std::forward<Arguments>(arguments)...);
        };
    }

    bool contains(const std::string& qualifiedName) const { return _constructors.contains(qualifiedName); }

    /// Null when no class has the name.
    std::unique_ptr<Base> create(const std::string& qualifiedName, Arguments... arguments) const {
        const auto found = _constructors.find(qualifiedName);
        return found == _constructors.end() ? nullptr : found->second(std::forward<Arguments>(arguments)...);
    }

    void clear() { _constructors.clear(); }

private:
    std::map<std::string, std::function<std::unique_ptr<Base>(Arguments...)>> _constructors;
};

} // namespace quorvane
