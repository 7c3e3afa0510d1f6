// A dialog's message map: a static table of {message, notification code,
// control or command id, handler} that CDialog scans for each message.
#pragma once

#include <windows.h>

#include <cstddef>
#include <type_traits>

class CDialog;

struct MessageMapEntry
{
    UINT message;
    // For WM_COMMAND: the notification (BN_CLICKED, which is also what a
    // menu command carries, or CBN_SELCHANGE) and the id; for WM_DRAWITEM:
    // 0 and the owner-drawn control's id. Zero otherwise.
    UINT code;
    UINT id;
    // Given the message's wParam and lParam; returns what the dialog
    // procedure returns for the message.
    INT_PTR (*invoke)(CDialog& dialog, WPARAM wParam, LPARAM lParam);
};

struct MessageMap
{
    const MessageMapEntry* entries;
    size_t count;
};

template <size_t N>
constexpr MessageMap MessageMapOf(const MessageMapEntry (&entries)[N])
{
    return {entries, N};
}

namespace message_map_detail {

template <typename Member>
struct MemberTraits;

template <typename Class, typename Result, typename... Parameters>
struct MemberTraits<Result (Class::*)(Parameters...)>
{
    using ClassType = Class;
    using ResultType = Result;
};

} // namespace message_map_detail

// Handler<&CMyDialog::OnSomething> calls a member handler with the message's
// wParam and lParam (WM_DRAWITEM's DRAWITEMSTRUCT in lParam), or with nothing
// when it takes none. A void handler has handled the message (TRUE); any
// other result is the message's, as a dialog procedure returns it: FALSE for
// the dialog manager's default, a handle for WM_QUERYDRAGICON.
template <auto Member>
INT_PTR Handler(CDialog& dialog, WPARAM wParam, LPARAM lParam)
{
    using Traits = message_map_detail::MemberTraits<decltype(Member)>;
    using Result = typename Traits::ResultType;
    auto& self = static_cast<typename Traits::ClassType&>(dialog);
    const auto call = [&] {
        if constexpr (std::is_invocable_v<decltype(Member), decltype(self), WPARAM, LPARAM>)
            return (self.*Member)(wParam, lParam);
        else
            return (self.*Member)();
    };
    if constexpr (std::is_void_v<Result>)
    {
        call();
        return TRUE;
    }
    else if constexpr (std::is_pointer_v<Result>)
        return reinterpret_cast<INT_PTR>(call());
    else
        return static_cast<INT_PTR>(call());
}
