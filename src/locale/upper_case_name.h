#pragma once
#include <string>

// A player's or rival's name in upper case by the rules of the UI language (Modules::indexLanguage):
// "Không Tên" becomes "KHÔNG TÊN", Cyrillic names change too.
std::string UpperCaseName(const std::string& name);
