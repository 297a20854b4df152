#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// Writes one animated float into whatever the property names on an object (a UI element's alpha, a
// material value, ...). The UI and render code register their properties at start-up; clips name them
// in their float tracks.
using AnimatedPropertySetter = std::function<void(SceneObject&, float)>;

// Registering a name again replaces its setter. Setters stay registered for the life of the process.
void registerAnimatedProperty(std::string name, AnimatedPropertySetter setter);
// The setter for `name`, or nullptr. The pointer stays valid for the life of the process.
const AnimatedPropertySetter* findAnimatedProperty(std::string_view name);

}  // namespace engine
