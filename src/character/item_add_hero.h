#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

// Where a power-up model sits on one hero body.
struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    engine::Vec3 localPoint;
    engine::Vec3 localAngle;  // Euler degrees
    engine::Vec3 localScale{1, 1, 1};

    SetupItemBody() = default;
    SetupItemBody(std::string codeBodyInput, std::string nameBoneAddInput, engine::Vec3 localPointInput,
                  engine::Vec3 localAngleInput, engine::Vec3 localScaleInput)
        : codeBody(std::move(codeBodyInput)),
          nameBoneAdd(std::move(nameBoneAddInput)),
          localPoint(localPointInput),
          localAngle(localAngleInput),
          localScale(localScaleInput) {}
};

// On each power-up model: its attachment record per hero body.
class ItemAddHero : public engine::Cloneable<ItemAddHero> {
public:
    std::vector<SetupItemBody> setupItem;
};
