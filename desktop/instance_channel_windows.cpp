/*
 * Names the channel's pipe after the user's SID and finds the user at a pipe's other end. Both
 * lookups go from process to access token to SID text through process_user and token_user. A step
 * that fails gives an empty string, which name turns into a failure.
 */
#include "desktop/instance_channel.h"

#include <windows.h>
// After windows.h, whose declarations it needs.
#include <sddl.h>

#include <memory>

namespace chimora {

namespace {

struct handle_closer {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using owned_handle = std::unique_ptr<void, handle_closer>;

// The SID of the user a process token stands for, as S-1-5-21-...; empty when unknown.
QString token_user(HANDLE token) {
    DWORD size = 0;
    // Called without a buffer only to learn the size needed, as a SID's length varies.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size == 0) {
        return {};
    }
    std::unique_ptr<BYTE[]> buffer(new BYTE[size]);
    if (!GetTokenInformation(token, TokenUser, buffer.get(), size, &size)) {
        return {};
    }
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &text)) {
        return {};
    }
    const QString sid = QString::fromWCharArray(text);
    // The system allocated this text, and sid holds its own copy by now.
    LocalFree(text);
    return sid;
}

QString process_user(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    const owned_handle closing(token);
    return token_user(token);
}

}  // namespace

result<QString> instance_channel::name(const QString& alert_file_path) {
    const QString sid = this_user();
    if (sid.isEmpty()) {
        return failure{QStringLiteral("the user's SID is not known")};
    }
    return pipe_name(sid, alert_file_path);
}

QString instance_channel::this_user() {
    // GetCurrentProcess gives a pseudo handle that needs no closing, hence no owned_handle here.
    return process_user(GetCurrentProcess());
}

QString instance_channel::peer_user(qintptr descriptor) {
    const HANDLE pipe = reinterpret_cast<HANDLE>(descriptor);
    DWORD flags = 0;
    if (!GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr)) {
        return {};
    }
    ULONG peer = 0;
    // The flag tells which end this handle is, and the peer is the opposite one: a server end asks
    // for the client's process, a client end for the server's.
    const BOOL known = (flags & PIPE_SERVER_END) ? GetNamedPipeClientProcessId(pipe, &peer)
                                                 : GetNamedPipeServerProcessId(pipe, &peer);
    if (!known) {
        return {};
    }
    // Another user's process cannot be opened by a standard user: that, too, is not this user.
    const owned_handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, peer));
    return process ? process_user(process.get()) : QString();
}

}  // namespace chimora
