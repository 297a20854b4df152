/*
 * Publishes the hero and board lists for the rest of the game at creation.
 */
#include "progression/list_character_use.h"

#include "platform/core/scene_object.h"

void ListCharacterUse::onCreate() {
    object()->keepAcrossSceneLoads();
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}
