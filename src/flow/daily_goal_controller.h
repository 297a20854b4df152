#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// What tells a mission from a challenge to the box that offers it: the record's shape, the server
// script, the shared-state members that hold its records and the texts of its box.
struct DailyGoal {
    std::size_t fields;
    const std::string* link;
    const char* table;
    std::string* use;    // the running record (stored)
    std::string* offer;  // the last offer received
    std::string* old;    // the last completed record
    bool* newDay;
    bool* autoGet;
    void (*save)();
    void (*reset)();
    const std::vector<std::string>* title;
    const std::vector<std::string>* info;
    const std::vector<std::string>* note;
    const std::vector<std::string>* noContent;
};

// The box of a daily goal fetched from the score server: shows the running goal or the offer, takes an
// offer, drops the running goal and asks for another. The missions and challenge controllers differ only
// in their DailyGoal and in how they draw a record.
class DailyGoalController : public engine::Component {
public:
    ObjectHandle messageBox;
    ObjectHandle parentContent;
    engine::Handle<engine::UiImage> imageButApplyCancel;
    engine::Color colorApply{0.30f, 0.75f, 0.30f, 1};
    engine::Color colorCancel{0.85f, 0.30f, 0.25f, 1};
    float requestTime = 0.1f;
    float maxTime = 10;
    TextHandle textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    void StartShowMessage(bool updateLanguages);
    void UpdateLanguage();
    void HandleFailLoad();
    virtual void SetValueContent(const std::string& dataString) = 0;
    void ButtonCloseClick();
    void ButtonApplyCancelClick();

protected:
    DailyGoalController() = default;
    DailyGoalController(const DailyGoalController&) = default;

    virtual const DailyGoal& Goal() const = 0;
    // The fetch, a routine that waits for the server's reply.
    engine::Routine FetchOffer();
    void StartFetch();
    // Takes the last offer as the running goal.
    void TakeOffer();

private:
    void SetButton(const std::vector<std::string>& label, engine::Color tint);
    void ShowContent(const std::string& record);
    bool NoContentShown() const;
};
