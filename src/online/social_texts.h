#pragma once

// Captions of the boxes that stand in for the social network's own screens. They name the
// network as what it is: a service of the local game server.
namespace social_texts {

inline constexpr const char* kNetworkName = "local network";
inline constexpr const char* kLoginTitle = "LOG IN";
inline constexpr const char* kLoginNote = "Pick a name and a picture for the local network.";
inline constexpr const char* kNamePlaceholder = "Your name";
inline constexpr const char* kLoginButton = "LOG IN";
inline constexpr const char* kWorking = "Please wait...";
inline constexpr const char* kNeedName = "Type a name first.";
inline constexpr const char* kShareTitle = "POST TO LOCAL NETWORK";
inline constexpr const char* kShareButton = "POST";
inline constexpr const char* kRequestNote = "Names of the players, separated by commas";
inline constexpr const char* kRequestPlaceholder = "Ann, Leo";
inline constexpr const char* kRequestButton = "SEND";
inline constexpr const char* kCancelButton = "CANCEL";
inline constexpr const char* kLoginFirst = "Log in to the local network first.";

}  // namespace social_texts
