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
    // What the dialog procedure returns for the message.
    INT_PTR (*invoke)(CDialog& dialog);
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

template <typename Class, typename Result>
struct MemberTraits<Result (Class::*)()>
{
    using ClassType = Class;
    using ResultType = Result;
};

} // namespace message_map_detail

// Handler<&CMyDialog::OnSomething> calls a member handler without arguments.
// A void handler makes the message handled (TRUE); a handler that returns a
// handle (OnQueryDragIcon) has it returned as the message's result.
template <auto Member>
INT_PTR Handler(CDialog& dialog)
{
    using Traits = message_map_detail::MemberTraits<decltype(Member)>;
    auto& self = static_cast<typename Traits::ClassType&>(dialog);
    if constexpr (std::is_void_v<typename Traits::ResultType>)
    {
        (self.*Member)();
        return TRUE;
    }
    else
    {
        return reinterpret_cast<INT_PTR>((self.*Member)());
    }
}
