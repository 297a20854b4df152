#include "platform/animation/animated_property.h"

#include <map>

namespace engine {

namespace {
// Node-based, so pointers handed out by findAnimatedProperty survive later registrations.
std::map<std::string, AnimatedPropertySetter, std::less<>>& registry() {
    static std::map<std::string, AnimatedPropertySetter, std::less<>> setters;
    return setters;
}
}  // namespace

void registerAnimatedProperty(std::string name, AnimatedPropertySetter setter) {
    registry()[std::move(name)] = std::move(setter);
}

const AnimatedPropertySetter* findAnimatedProperty(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() || !it->second ? nullptr : &it->second;
}

}  // namespace engine
