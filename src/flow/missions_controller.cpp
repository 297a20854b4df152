/*
 * Supplies what is particular to missions among the daily goals: a table that points to their
 * shared data, routines and texts, and the code that shows a record in the box. The table is
 * handed out through the virtual Goal().
 */
#include "flow/missions_controller.h"

#include "flow/local_text.h"
#include "flow/mission_records.h"
#include "platform/ui/ui_image.h"

const DailyGoal& MissionsController::Goal() const {
    // Built on the first call and shared by all instances. Apart from the field count and the name
    // it holds addresses, so readers see the current contents of those fields even if they change
    // later.
    static const DailyGoal goal{kMissionFields,
                                &Modules::linkGetMissions,
                                "MissionsZelo",
                                &Modules::dataMissionsUse,
                                &Modules::dataMissionsNew,
                                &Modules::dataMissionsOld,
                                &Modules::newMissions,
                                &Modules::autoGetMissions,
                                &Modules::SaveDataMissions,
                                &Modules::ResetMissions,
                                &AllLanguages::menuMissions,
                                &AllLanguages::menuTitleMissions,
                                &AllLanguages::menuNoteMissions,
                                &AllLanguages::menuNoMissions};
    return goal;
}

void MissionsController::SetValueContent(const std::string& dataString) {
    std::vector<std::string> f = SplitRecord(dataString);
    // A short record leaves the box as it was, and the check makes the indexes up to f[5] valid
    // below.
    if (f.size() < kMissionFields) return;
    int kind = Modules::IntParseFast(f[2]);
    int bonus = Modules::IntParseFast(f[4]);
    // The record "a;b;1;20;0;500" shows mission icon 1 with "x20" and bonus icon 0 with "x500". A
    // kind outside its list keeps the icon already there, while the number is still updated.
    if (auto* icon = iconRequire.get(); icon && kind >= 0 && kind < static_cast<int>(Modules::listMissions.size()))
        icon->sprite = Modules::listMissions[kind].icon;
    SetPlainText(numRequire.get(), "x" + f[3]);
    if (auto* icon = iconResult.get(); icon && bonus >= 0 && bonus < static_cast<int>(Modules::listIconBonus.size()))
        icon->sprite = Modules::listIconBonus[bonus];
    SetPlainText(numResult.get(), "x" + f[5]);
}
