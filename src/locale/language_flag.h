#pragma once
#include "state/modules.h"

// The flag sprite of a language index from the resource holder, or none (no holder, or no flag).
SpriteRef LanguageFlag(int indexLanguage);
