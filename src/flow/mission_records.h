#pragma once
#include <string>
#include <vector>

// The daily-goal records the score server sends: one line of ";"-separated fields. A mission has 6
// fields (data, data, token kind, tokens to collect, reward kind, reward amount); a challenge has 5
// (data, data, word, reward kind, "min,max" reward range).
inline constexpr std::size_t kMissionFields = 6;
inline constexpr std::size_t kChallengeFields = 5;

// Splits at every `separator`; "" gives one empty field, as the records are read.
std::vector<std::string> SplitRecord(const std::string& text, char separator = ';');

// Whether a reply is an offer: not "null", not empty, and exactly `fields` fields.
bool IsOfferRecord(const std::string& reply, std::size_t fields);

// Coins paid by a coin reward: at least 100, rounded to the nearest 100 with halves to the even hundred.
int RoundCoinReward(int amount);

// Pays a reward of kind `indexBonus` (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters)
// into the totals, capped and saved; returns the amount as shown (coins rounded); an unknown kind pays nothing.
int PayReward(int indexBonus, int amount);
