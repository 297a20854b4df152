#pragma once
#include <string>
#include <vector>

// Encodings of profile values in the preference store.
namespace ProfileCodec {
// Nearest integer, halves to the even neighbour.
int RoundHalfEven(double v);
// Decimal text of the value rounded.
std::string FloatAsInt(float v);
// Value × 1000 rounded, as decimal text with a leading "-" for negatives.
std::string EncodeFixed(float v);
// Inverse of EncodeFixed: a leading "-" means negative; every "-" is dropped before parsing.
float DecodeFixed(const std::string& text);
std::string JoinList(const std::vector<std::string>& items);
// Splits at every ";" and keeps every piece, empty ones included.
std::vector<std::string> SplitList(const std::string& text);
}  // namespace ProfileCodec
