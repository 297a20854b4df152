#pragma once

// Kind of coin attractor; only one kind works at a time, in this order of precedence.
enum class TypeMagnet { magnet = 0, sneaker = 1, hoverboard = 2 };
