#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

class ListResourcesGame;

// Start-up component of the loading scene: counts the start and loads the profile.
class LoadDataGame : public engine::Cloneable<LoadDataGame> {
public:
    engine::Handle<ListResourcesGame> listResources;  // the scene's resource holder

    void onCreate() override;
};
