/*
 * Runs the box of a daily goal against shared state reached through the pointers in Goal().
 * Opening the box shows the running record if there is one; otherwise it fetches an offer, which
 * is checked, stored and drawn. Taking the offer copies it into the running record and saves it,
 * while cancelling clears that record and fetches again. The button's label doubles as the box's
 * state, so label and record have to change together.
 */
#include "flow/daily_goal_controller.h"

#include <algorithm>

#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "flow/mission_records.h"
#include "platform/platform_services.h"
#include "platform/services/http_client.h"
#include "platform/ui/ui_image.h"

void DailyGoalController::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    // Starts from the empty look, so no old record is on display while a fetch is under way.
    HandleFailLoad();
    const DailyGoal& goal = Goal();
    if (!goal.use->empty()) {
        *goal.autoGet = false;
        ShowContent(*goal.use);
        SetButton(AllLanguages::menuCancel, colorCancel);
        goal.reset();
        return;
    }
    StartFetch();
}

void DailyGoalController::UpdateLanguage() {
    const DailyGoal& goal = Goal();
    SetLocalText(textTitle.get(), *goal.title);
    SetLocalText(textInfo.get(), *goal.info, AllLanguages::listFontLangB);
    SetLocalText(textNote.get(), *goal.note, AllLanguages::listFontLangB);
    SetLocalText(textNoContent.get(), *goal.noContent);
    // An empty running record means there is nothing to cancel, so the label offers to apply.
    SetLocalText(textApplyCancel.get(), goal.use->empty() ? AllLanguages::menuApply : AllLanguages::menuCancel);
}

void DailyGoalController::HandleFailLoad() {
    SetButton(AllLanguages::menuApply, colorApply);
    if (auto* text = textNoContent.get()) text->object()->setShown(true);
    if (parentContent) parentContent->setShown(false);
}

void DailyGoalController::ShowContent(const std::string& record) {
    if (auto* text = textNoContent.get()) text->object()->setShown(false);
    if (parentContent) parentContent->setShown(true);
    SetValueContent(record);
}

void DailyGoalController::SetButton(const std::vector<std::string>& label, engine::Color tint) {
    SetLocalText(textApplyCancel.get(), label);
    if (auto* image = imageButApplyCancel.get()) image->color = tint;
}

bool DailyGoalController::NoContentShown() const {
    auto* text = textNoContent.get();
    // A box without this text counts as showing content.
    return text && text->object()->shownSelf();
}

void DailyGoalController::StartFetch() { startRoutine(FetchOffer()); }

engine::Routine DailyGoalController::FetchOffer() {
    const DailyGoal& goal = Goal();
    engine::HttpClient* http = engine::services().http;
    // Without an HTTP service the request stays null and ends in the same empty look as a failed
    // fetch.
    std::shared_ptr<engine::HttpRequest> request =
        http ? http->post(*goal.link, {{"table", goal.table}}) : nullptr;
    if (!request) {
        HandleFailLoad();
        co_return;
    }
    float runTime = 0;
    // Polls instead of blocking the frame; the defaults of 0.1 s and 10 s give about a hundred
    // rounds.
    while (!request->isDone() && runTime < maxTime) {
        runTime += requestTime;
        co_await engine::waitSeconds(requestTime);
    }
    co_await engine::waitDone(request);

    // Any transport or server error counts as an empty reply.
    const std::string reply = request->error().empty() ? request->text() : std::string();
    if (!IsOfferRecord(reply, goal.fields)) {
        HandleFailLoad();
        co_return;
    }
    // A goal completed today is not offered again until the next day.
    if (!*goal.newDay && reply == *goal.old) {
        HandleFailLoad();
        co_return;
    }
    *goal.offer = reply;
    ShowContent(reply);
    SetButton(AllLanguages::menuApply, colorApply);
    // With autoGet set, the offer is taken at once, without a tap.
    if (*goal.autoGet) TakeOffer();
}

void DailyGoalController::TakeOffer() {
    const DailyGoal& goal = Goal();
    SetButton(AllLanguages::menuCancel, colorCancel);
    *goal.use = *goal.offer;
    // Saving comes after the copy, so the stored record is the new goal and not the previous one.
    goal.save();
    goal.reset();
    *goal.autoGet = false;
}

void DailyGoalController::ButtonApplyCancelClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    const DailyGoal& goal = Goal();
    auto* label = textApplyCancel.get();
    const std::vector<std::string>& cancels = AllLanguages::menuCancel;
    // The label is compared with every entry of menuCancel, so the test does not depend on which
    // of them is displayed.
    bool showsCancel = label && std::find(cancels.begin(), cancels.end(), label->text) != cancels.end();
    if (showsCancel) {
        SetButton(AllLanguages::menuApply, colorApply);
        // The cleared record is saved before the fetch begins, so the cancelled goal stays dropped
        // even if no offer arrives.
        goal.use->clear();
        goal.save();
        StartFetch();
        return;
    }
    // With no offer on display the button only closes the box, so an earlier offer still held in
    // shared state is not taken.
    if (NoContentShown()) {
        ButtonCloseClick();
        return;
    }
    TakeOffer();
}

void DailyGoalController::ButtonCloseClick() {
    Goal().save();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    flow_calls::FireTrigger(messageBox.get(), "TriClose");
}
