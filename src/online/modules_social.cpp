/*
 * Builds the text and links of the game's share post and grants the hero that goes with it.
 * ClickShareFB passes RewardShareFB to the share dialog as its callback, and CheckReceivedFB tells
 * from the unlocked heroes whether the hero is still to be added.
 */
#include <algorithm>
#include <string>

#include "flow/local_text.h"
#include "online/message_share_dialog.h"
#include "platform/log.h"
#include "platform/services/social_network.h"
#include "state/modules.h"
#include "state/profile_codec.h"

namespace {

// An http or https address with a host: the share dialog refuses anything else.
bool IsAbsoluteAddress(const std::string& address) {
    // The scheme alone is too short, and a third slash straight after it means an empty host; both
    // are refused.
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (address.starts_with(prefix) && address.size() > prefix.size() && address[prefix.size()] != '/') return true;
    }
    return false;
}

std::string BestScoreText() { return ProfileCodec::FloatAsInt(Modules::totalScore); }

}  // namespace

void Modules::ClickShareFB() {
    const std::string summary = LocalText(AllLanguages::menuInforStart) + " " + BestScoreText() + " " +
                                LocalText(AllLanguages::menuInforEnd);
    // The detail text already ends its sentence in some languages; one full stop is enough.
    std::string detail = LocalText(AllLanguages::menuInforDetail);
    if (!detail.empty() && detail.back() == '.') detail.pop_back();
    const std::string description = detail + ". " + summary;
    // The two parts are joined before the check, so only the whole has to be an absolute address.
    const std::string link = linkChange + linkStoreGame;
    if (!IsAbsoluteAddress(link) || !IsAbsoluteAddress(linkIconGame)) {
        engine::logLine("Share links are not set");
        return;
    }
    MessageShareDialog::ShareLink({link, "Zorvik!", description, linkIconGame}, &Modules::RewardShareFB);
}

void Modules::RewardShareFB(const engine::SocialResult&) {
    if (CheckReceivedFB()) return;
    listHeroUnlock.push_back(codeHeroReward);
    SaveListHeroUnlock();
}

// The unlock list itself is the record: having the hero's code in it, however it got there, counts
// as received.
bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}
