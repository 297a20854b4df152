#pragma once
#include <string>
#include <vector>

// Captions and messages of the two-player race's boxes (finding an opponent, the room list, the room),
// one entry per game language in AllLanguages order. Read them with LocalText() or show them with a
// LocalLabel.
namespace race_texts {

using Texts = std::vector<std::string>;

extern const Texts kYou;
extern const Texts kRival;
extern const Texts kClose;
extern const Texts kRooms;
extern const Texts kRanking;
extern const Texts kYourName;
extern const Texts kRaceNameHint;
extern const Texts kRoom;
extern const Texts kRoomNameHint;
extern const Texts kCreate;
extern const Texts kJoinAny;
extern const Texts kLoading;
extern const Texts kAgainst;
extern const Texts kCompetitor;
extern const Texts kKick;
extern const Texts kStart;
extern const Texts kLeave;
extern const Texts kNameTaken;
extern const Texts kNoRoom;
extern const Texts kRaceStarted;

// Every list above, for whole-table checks.
const std::vector<const Texts*>& All();

}  // namespace race_texts
