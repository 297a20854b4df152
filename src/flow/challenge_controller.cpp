/*
 * Adapts the shared daily-goal box to the challenge: it supplies the record shape, state pointers
 * and texts that the base class works through, and draws a record's value.
 */
#include "flow/challenge_controller.h"

#include "flow/local_text.h"
#include "flow/mission_records.h"

const DailyGoal& ChallengeController::Goal() const {
    // Built once and shared. It holds pointers, so the base class sees current values, and the
    // initialisers must follow the order of DailyGoal's fields.
    static const DailyGoal goal{kChallengeFields,
                                &Modules::linkGetChallenge,
                                "ChallengeZelo",
                                &Modules::dataChallengeUse,
                                &Modules::dataChallengeNew,
                                &Modules::dataChallengeOld,
                                &Modules::newChallenge,
                                &Modules::autoGetChallenge,
                                &Modules::SaveDataChallenge,
                                &Modules::ResetChallenge,
                                &AllLanguages::menuChallenge,
                                &AllLanguages::menuTitleChallenge,
                                &AllLanguages::menuNoteChallenge,
                                &AllLanguages::menuNoChallenge};
    return goal;
}

void ChallengeController::SetValueContent(const std::string& dataString) {
    std::vector<std::string> f = SplitRecord(dataString);
    // A record with too few fields leaves the old text in place and keeps the index below in
    // range.
    if (f.size() < kChallengeFields) return;
    SetPlainText(textValueText.get(), f[2]);
}
