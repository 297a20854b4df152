#pragma once
#include "flow/daily_goal_controller.h"

// The challenge box on the main page: a daily word whose letters are collected in order in one run.
class ChallengeController : public engine::Cloneable<ChallengeController, DailyGoalController> {
public:
    TextHandle textValueText;

    void SetValueContent(const std::string& dataString) override;
    void GetValueChallenge() { StartFetch(); }
    void GetNewChallenge() { TakeOffer(); }

protected:
    const DailyGoal& Goal() const override;
};
