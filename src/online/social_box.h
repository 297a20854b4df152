#pragma once

namespace engine {
class SceneObject;
}

// Opening and closing the social network's boxes: shown with "TriOpen"; "TriClose" animates them
// out and hides them at its end.
void OpenSocialBox(engine::SceneObject* box);
void CloseSocialBox(engine::SceneObject* box);
