/*
 * Stores a material's named floats and colours, adding a name on its first write and overwriting
 * it later. Lookups take the string_view directly; a std::string is built only for a new name.
 */
#include "platform/render/material.h"

namespace engine {

void Material::setFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
    // Rises even when the same value is written again, so caches refresh then too.
    ++version_;
}

float Material::getFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::setNamedColor(std::string_view name, Color value) {
    auto it = colors_.find(name);
    if (it == colors_.end())
        colors_.emplace(std::string(name), value);
    else
        it->second = value;
    ++version_;
}

Color Material::getNamedColor(std::string_view name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace engine
