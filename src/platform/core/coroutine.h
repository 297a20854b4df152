#pragma once
// The browser's libc++ (emscripten 3.1.6) has coroutines only under std::experimental; clang accepts
// that for C++20 coroutines, so the names are brought into std there and nowhere else.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
