#pragma once
#include <string>
#include <vector>

// Captions of the boxes that stand in for the social network's own screens, one entry per game
// language (AllLanguages order). They name the network as what it is: a service of the local
// game server. Read them with LocalText().
namespace social_texts {

using Texts = std::vector<std::string>;

extern const Texts kNetworkName;
extern const Texts kLoginTitle;
extern const Texts kLoginNote;
extern const Texts kNamePlaceholder;
extern const Texts kWorking;
extern const Texts kNeedName;
extern const Texts kShareTitle;
extern const Texts kShareButton;
extern const Texts kRequestNote;
extern const Texts kRequestButton;
extern const Texts kLoginFirst;

}  // namespace social_texts
