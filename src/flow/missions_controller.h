#pragma once
#include "flow/daily_goal_controller.h"

// The missions box on the main page: a daily mission of collecting tokens of one kind in one run.
class MissionsController : public engine::Cloneable<MissionsController, DailyGoalController> {
public:
    engine::Handle<engine::UiImage> iconRequire, iconResult;
    TextHandle numRequire, numResult;

    void SetValueContent(const std::string& dataString) override;
    void GetValueMissions() { StartFetch(); }
    void GetNewMissions() { TakeOffer(); }

protected:
    const DailyGoal& Goal() const override;
};
