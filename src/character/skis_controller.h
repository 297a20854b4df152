#pragma once
#include <string>

#include "platform/core/component.h"
#include "state/modules.h"

// Shop data of a board model, read by the board selection page.
class SkisController : public engine::Cloneable<SkisController> {
public:
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    SpriteRef iconSale;
};
