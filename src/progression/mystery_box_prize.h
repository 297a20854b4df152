#pragma once

// The draw of a mystery-box prize and the amount it gives, apart from the page that shows it.
namespace mystery_box_prize {

enum Prize { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4 };

// The prize for a draw r in 0..99: 40% coins, 20% keys, 15% hoverboards, 15% head starts, 10% score
// boosters.
Prize FromDraw(int r);
// A coin amount as paid: at least 100, then the nearest hundred, halves to the even hundred.
int CoinAmount(int drawn);
// Adds `amount` of a prize to its counter, cut down to the counter's cap, and saves it.
void Credit(Prize prize, int amount);

}  // namespace mystery_box_prize
