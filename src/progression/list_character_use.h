#pragma once
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

// The catalogue of heroes and boards (their templates, in list order). It outlives scene loads and,
// when created, hands both lists to Modules::listHeroUse and Modules::listSkisUse.
class ListCharacterUse : public engine::Cloneable<ListCharacterUse> {
public:
    std::vector<ObjectHandle> listHeroUse;
    std::vector<ObjectHandle> listSkisUse;

    void onCreate() override;
};
