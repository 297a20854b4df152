#pragma once
#include <string>
#include <vector>

#include "locale/all_languages.h"

// Every text list of the tables, single ones and each inner list of the nested ones, with a name for
// failure messages.
struct NamedTextList {
    std::string name;
    const std::vector<std::string>* texts;
};

inline std::vector<NamedTextList> everyTextList() {
    std::vector<NamedTextList> lists;
    for (const auto& [name, texts] : AllLanguages::allSingleLists()) lists.push_back({std::string(name), texts});
    const std::pair<const char*, const std::vector<std::vector<std::string>>*> nested[] = {
        {"heroInfoHero", &AllLanguages::heroInfoHero},
        {"heroInfoHoverboard", &AllLanguages::heroInfoHoverboard},
        {"shopPackage", &AllLanguages::shopPackage},
        {"otherNameItemBonus", &AllLanguages::otherNameItemBonus},
        {"otherInfoItemBonus", &AllLanguages::otherInfoItemBonus},
    };
    for (const auto& [name, outer] : nested) {
        for (std::size_t i = 0; i < outer->size(); ++i) {
            lists.push_back({std::string(name) + "[" + std::to_string(i) + "]", &(*outer)[i]});
        }
    }
    return lists;
}

constexpr std::size_t kLanguages = 11;
