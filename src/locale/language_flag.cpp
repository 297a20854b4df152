#include "locale/language_flag.h"

#include "flow/list_resources_game.h"

SpriteRef LanguageFlag(int indexLanguage) {
    // The text tables keep only the flags' names; the sprites live on the resource holder.
    const ListResourcesGame* holder = Modules::listResources.get();
    return holder ? holder->FlagOf(indexLanguage) : nullptr;
}
